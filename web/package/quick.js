// The quick way of words: a language's own options (but ignoreOne and
// extended), which nearly every call asks for, through the binding's plain
// wasm functions (binding/Quick.cpp), which embind's marshalling would slow
// some times over. A safe integer goes to _QuickWholeWords as it is, with no
// text; other text goes as UTF-8 into the module's memory at the buffer that
// _QuickInput gives, and _QuickWords says it. Each answers twice the length of
// the words in bytes, plus one where they are ASCII, or -1 for a failure that
// takeFailure gives; the words are read back at the address it leaves in the
// slot that _QuickResultSlot gives. _QuickWholeWords answers -2 - n instead
// where the words are n pieces, left at _QuickPieces as their numbers, where
// their bytes are and how many: a string is made once for each piece, and
// the words are those strings joined.
import { OstriloError } from './failure.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const NodeBuffer =
  typeof process === 'object' && typeof process.versions?.node === 'string' ? globalThis.Buffer : undefined;

export class QuickWords {
  #wasm;
  #input;
  #words;
  #wholeWords;
  #inputAt = 0;
  #inputSize = 0;
  #resultSlot;
  #piecesAt;
  // The string of each piece, by its number.
  #pieces = [];
  // The module's memory as bytes (a node Buffer where there is one, which
  // reads UTF-8 some times faster than TextDecoder) and as 32-bit words.
  // Growing the memory detaches its buffer: the views over it are then empty.
  #bytes = new Uint8Array(0);
  #words32 = new Uint32Array(0);

  constructor(wasm) {
    this.#wasm = wasm;
    // Each export is a stub until its first call puts the wasm function in
    // its place; the module object is too big for a quick lookup in each call.
    wasm._QuickInput(0);
    wasm._QuickWords(0, 0, 0, 0);
    wasm.takeFailure();
    wasm._QuickWholeWords(0, 0, 0);
    this.#input = wasm._QuickInput;
    this.#words = wasm._QuickWords;
    this.#wholeWords = wasm._QuickWholeWords;
    this.#resultSlot = wasm._QuickResultSlot() >> 2;
    this.#piecesAt = wasm._QuickPieces() >> 2;
    this.#reserve(64);
  }

  // The words of a safe integer, which needs no text.
  whole(number, language, ignoreOne) {
    return this.#answer(this.#wholeWords(language, ignoreOne ? 1 : 0, number));
  }

  // The words of decimal text.
  text(text, language, ignoreOne, extended) {
    // Up to 15 digits alone make a safe integer, whose words need no text.
    const length = text.length;
    if (!extended && length > 0 && length <= 15) {
      let value = 0;
      let i = 0;
      for (; i < length; i++) {
        const digit = text.charCodeAt(i) - 48;
        if (digit < 0 || digit > 9) break;
        value = value * 10 + digit;
      }
      if (i === length) return this.whole(value, language, ignoreOne);
    }
    const size = this.#write(text);
    return this.#answer(this.#words(language, ignoreOne ? 1 : 0, extended ? 1 : 0, size));
  }

  #answer(answer) {
    if (answer < -1) return this.#joined(-answer - 2);
    if (answer < 0) throw new OstriloError(this.#wasm.takeFailure());
    if (this.#bytes.length === 0) this.#views();
    const at = this.#words32[this.#resultSlot];
    const end = at + (answer >> 1);
    if (!NodeBuffer) return decoder.decode(this.#bytes.subarray(at, end));
    return answer & 1 ? this.#bytes.asciiSlice(at, end) : this.#bytes.utf8Slice(at, end);
  }

  // The words of count pieces.
  #joined(count) {
    if (this.#bytes.length === 0) this.#views();
    const records = this.#words32;
    const pieces = this.#pieces;
    let at = this.#piecesAt;
    let words = pieces[records[at]] ?? this.#piece(at);
    for (let i = 1; i < count; i++) {
      at += 3;
      words += pieces[records[at]] ?? this.#piece(at);
    }
    return words;
  }

  // The string of the piece whose record is at, made and kept.
  #piece(at) {
    const records = this.#words32;
    const start = records[at + 1];
    const bytes = this.#bytes.subarray(start, start + records[at + 2]);
    const text = NodeBuffer ? bytes.utf8Slice() : decoder.decode(bytes);
    this.#pieces[records[at]] = text;
    return text;
  }

  #views() {
    const { buffer } = this.#wasm.HEAPU8;
    this.#bytes = NodeBuffer ? NodeBuffer.from(buffer) : new Uint8Array(buffer);
    this.#words32 = new Uint32Array(buffer);
  }

  #reserve(size) {
    if (size > this.#inputSize) {
      this.#inputAt = this.#input(size);
      this.#inputSize = size;
    }
  }

  // Writes text, and gives its size in bytes. Number text is ASCII and goes
  // byte by byte, which for a short text beats encodeInto and its view.
  #write(text) {
    const length = text.length;
    this.#reserve(length);
    if (this.#bytes.length === 0) this.#views();
    const bytes = this.#bytes;
    const at = this.#inputAt;
    for (let i = 0; i < length; i++) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) {
        // Up to three bytes for each UTF-16 unit.
        this.#reserve(3 * length);
        if (this.#bytes.length === 0) this.#views();
        return encoder.encodeInto(text, this.#bytes.subarray(this.#inputAt, this.#inputAt + 3 * length)).written;
      }
      bytes[at + i] = unit;
    }
    return length;
  }
}
