// Ostrilo's library in JavaScript: numbers in words, amounts of money, Roman
// numerals and number words read back, through the C++ library built for
// WebAssembly. One ES module for node (20 and later) and browsers.
import createOstriloWasm from './ostrilo-wasm.js';

const wasmUrl = new URL('./ostrilo-wasm.wasm', import.meta.url);
const inNode = typeof process === 'object' && typeof process.versions?.node === 'string';

// A failure of the library: its message is the one ostrilo-convert prints for
// the same input. Words that read as no number also give the word at fault and
// its place among the words (1 for the first); a setting the language cannot
// take gives the option's name.
export class OstriloError extends Error {
  constructor(failure) {
    super(failure.error);
    this.name = 'OstriloError';
    if ('word' in failure) {
      this.word = failure.word;
      this.position = failure.position;
    }
    if ('option' in failure) this.option = failure.option;
  }
}

// The arguments' JavaScript types are checked here; their values are judged by
// the library, which words each message as ostrilo-convert does for the same
// text: a number goes to it as the text String() writes.

function text(name, value) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
  return value;
}

function optionalText(name, value) {
  return value === undefined || value === null ? null : text(name, value);
}

function flag(name, value) {
  if (value === undefined) return false;
  if (typeof value !== 'boolean') throw new TypeError(`${name} must be a boolean`);
  return value;
}

// The text of a number given as a string, a number or a bigint.
function numberText(value) {
  if (typeof value === 'string') return value;
  if (typeof value === 'bigint' || typeof value === 'number') return String(value);
  throw new TypeError('the number must be a string, a number or a bigint');
}

// The text of a setting's name (a language, a style, a gender), or Fallback
// where none is given.
function nameText(name, value, fallback) {
  return value === undefined || value === null ? fallback : text(name, value);
}


const encoder = new TextEncoder();
const decoder = new TextDecoder();
const NodeBuffer = inNode ? globalThis.Buffer : undefined;

// The words of a language's own options through the binding's plain
// functions, which embind's marshalling would slow some times over: the text's
// UTF-8 goes into the module's memory at the buffer that _QuickInput gives,
// _QuickWords says it (its answer is twice the length of the words in bytes,
// plus one where they are ASCII), and the words are read back at the address
// it leaves in the slot that _QuickResultSlot gives. A safe integer goes to
// _QuickWholeWords as it is, with no text.
class QuickWords {
  #wasm;
  #input;
  #words;
  #wholeWords;
  #inputAt = 0;
  #inputSize = 0;
  #resultSlot;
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
    this.#reserve(64);
  }

  words(text, language, ignoreOne, extended) {
    // Up to 15 digits alone make a safe integer, whose words need no text.
    if (!extended && text.length > 0 && text.length <= 15) {
      let value = 0;
      let i = 0;
      for (; i < text.length; i++) {
        const digit = text.charCodeAt(i) - 48;
        if (digit < 0 || digit > 9) break;
        value = value * 10 + digit;
      }
      if (i === text.length) return this.wholeWords(value, language, ignoreOne);
    }
    const size = this.#write(text);
    return this.#answer(this.#words(language, ignoreOne ? 1 : 0, extended ? 1 : 0, size));
  }

  // The words of a safe integer, which needs no text.
  wholeWords(number, language, ignoreOne) {
    return this.#answer(this.#wholeWords(language, ignoreOne ? 1 : 0, number));
  }

  #answer(answer) {
    if (answer < 0) throw new OstriloError(this.#wasm.takeFailure());
    this.#views();
    const at = this.#words32[this.#resultSlot];
    const end = at + (answer >> 1);
    if (!NodeBuffer) return decoder.decode(this.#bytes.subarray(at, end));
    return answer & 1 ? this.#bytes.asciiSlice(at, end) : this.#bytes.utf8Slice(at, end);
  }

  #views() {
    if (this.#bytes.length === 0) {
      const { buffer } = this.#wasm.HEAPU8;
      this.#bytes = NodeBuffer ? NodeBuffer.from(buffer) : new Uint8Array(buffer);
      this.#words32 = new Uint32Array(buffer);
    }
  }

  #reserve(size) {
    if (size > this.#inputSize) {
      this.#inputAt = this.#input(size);
      this.#inputSize = size;
    }
  }

  // Writes TEXT, and gives its size in bytes. Number text is ASCII and goes
  // byte by byte, which for a short text beats encodeInto and its view.
  #write(text) {
    const length = text.length;
    this.#reserve(length);
    this.#views();
    const bytes = this.#bytes;
    const at = this.#inputAt;
    for (let i = 0; i < length; i++) {
      const unit = text.charCodeAt(i);
      if (unit >= 0x80) {
        // Up to three bytes for each UTF-16 unit.
        this.#reserve(3 * length);
        this.#views();
        return encoder.encodeInto(text, this.#bytes.subarray(this.#inputAt, this.#inputAt + 3 * length)).written;
      }
      bytes[at + i] = unit;
    }
    return length;
  }
}

async function instantiate() {
  if (inNode) {
    const { readFile } = await import('node:fs/promises');
    return createOstriloWasm({ wasmBinary: await readFile(wasmUrl) });
  }
  return createOstriloWasm({ locateFile: () => wasmUrl.href });
}

class Ostrilo {
  #wasm;
  #indexes;
  #quick;

  constructor(wasm) {
    this.#wasm = wasm;
    this.languages = Object.freeze(Array.from(wasm.languages()));
    this.#indexes = new Map(this.languages.map((tag, index) => [tag, index]));
    this.#quick = new QuickWords(wasm);
    Object.freeze(this);
  }

  // The language's place in the library's list; the library judges a tag
  // that is none of its own.
  #languageIndex(options) {
    const index = this.#indexes.get(options.language ?? 'en-US');
    return index ?? this.#unwrap(this.#wasm.languageIndex(nameText('language', options.language, 'en-US')));
  }

  // The tag of the language of the options.
  #language(options) {
    return this.languages[this.#languageIndex(options)];
  }

  // A result of the binding, or the failure it kept thrown.
  #unwrap(result) {
    if (this.#wasm.failed()) throw new OstriloError(this.#wasm.takeFailure());
    return result;
  }

  toRoman(number) {
    return this.#unwrap(this.#wasm.toRoman(numberText(number)));
  }

  fromRoman(numeral) {
    return this.#wasm.fromRoman(text('numeral', numeral));
  }

  words(number, options = {}) {
    // A safe integer needs no text on the quick way.
    const whole = Number.isSafeInteger(number);
    const text = whole ? null : numberText(number);
    const language = this.#languageIndex(options);
    const { separator, ignoreOne, decimalSeparator, minus, extended } = options;
    // The language's own words, as nearly every call asks: the quick way.
    if (
      (separator === undefined || separator === ' ') &&
      decimalSeparator === undefined &&
      minus === undefined &&
      (ignoreOne === undefined || typeof ignoreOne === 'boolean') &&
      (extended === undefined || typeof extended === 'boolean')
    ) {
      if (whole && extended !== true) return this.#quick.wholeWords(number, language, ignoreOne === true);
      return this.#quick.words(text ?? String(number), language, ignoreOne === true, extended === true);
    }
    return this.#allWords(text ?? String(number), language, options);
  }

  #allWords(text, language, options) {
    const separator = optionalText('separator', options.separator) ?? ' ';
    const ignoreOne = flag('ignoreOne', options.ignoreOne);
    const decimalSeparator = optionalText('decimalSeparator', options.decimalSeparator);
    const minus = optionalText('minus', options.minus);
    const extended = flag('extended', options.extended);
    return this.#unwrap(
      this.#wasm.words(
        text,
        language,
        separator,
        ignoreOne,
        decimalSeparator !== null,
        decimalSeparator ?? '',
        minus !== null,
        minus ?? '',
        extended,
      ),
    );
  }

  amount(amount, options = {}) {
    const minus = optionalText('minus', options.minus);
    return this.#unwrap(
      this.#wasm.amount(
        numberText(amount),
        this.#languageIndex(options),
        optionalText('separator', options.separator) ?? ' ',
        flag('ignoreOne', options.ignoreOne),
        minus !== null,
        minus ?? '',
        optionalText('currency', options.currency) ?? '',
        nameText('style', options.style, 'words'),
      ),
    );
  }

  ordinal(number, options = {}) {
    const language = this.#languageIndex(options);
    const gender = nameText('gender', options.gender, 'masculine');
    const digits = flag('digits', options.digits);
    const separator = optionalText('separator', options.separator) ?? ' ';
    const ignoreOne = flag('ignoreOne', options.ignoreOne);
    const whole = numberText(number);
    return this.#unwrap(this.#wasm.ordinal(whole, language, separator, ignoreOne, gender, digits));
  }

  year(number, options = {}) {
    const language = this.#languageIndex(options);
    const grammaticalCase = nameText('case', options.case, 'nominative');
    return this.#unwrap(this.#wasm.year(numberText(number), language, grammaticalCase));
  }

  readNumber(words, options = {}) {
    return this.#unwrap(this.#wasm.readNumber(text('words', words), this.#languageIndex(options)));
  }

  currencies(language = 'en-US') {
    return Array.from(this.#wasm.currencies(this.#language({ language })));
  }

  hasOrdinals(language = 'en-US') {
    return this.#wasm.hasOrdinals(this.#language({ language }));
  }

  // Bytes the library holds in its heap now, and the size of its memory.
  get heapInUse() {
    return this.#wasm.heapInUse();
  }

  get memoryBytes() {
    return this.#wasm.HEAPU8.length;
  }
}

let loading = null;

// The library, made once: later calls give the same object.
export function load() {
  loading ??= instantiate().then(
    (wasm) => new Ostrilo(wasm),
    (error) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}
