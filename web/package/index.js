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

const MaxQuoted = 80;

function quote(value) {
  const text = String(value);
  return text.length > MaxQuoted ? `'${text.slice(0, MaxQuoted)}...'` : `'${text}'`;
}

function list(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} or ${items.at(-1)}`;
}

function oneOf(name, value, allowed) {
  if (!allowed.includes(value)) throw new RangeError(`unknown ${name} ${quote(value)} (${list(allowed)})`);
  return value;
}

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
  if (typeof value === 'bigint' || (typeof value === 'number' && Number.isFinite(value))) return String(value);
  throw new TypeError('the number must be a string, a finite number or a bigint');
}

const MaxOrdinal = 9223372036854775807n;

function wholeNumber(value) {
  let whole;
  if (typeof value === 'bigint') whole = value;
  else if (typeof value === 'number' && Number.isSafeInteger(value)) whole = BigInt(value);
  else if (typeof value === 'string' && /^[+-]?[0-9]+$/.test(value)) whole = BigInt(value);
  else throw new TypeError(`${quote(value)} is not a whole number`);
  if (whole > MaxOrdinal) throw new RangeError(`${quote(value)} is out of range (0 to ${MaxOrdinal})`);
  return whole.toString();
}

function unwrap(result) {
  if (result !== null && typeof result === 'object' && typeof result.error === 'string') {
    throw new OstriloError(result);
  }
  return result;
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

  constructor(wasm) {
    this.#wasm = wasm;
    this.languages = Object.freeze(Array.from(wasm.languages()));
    Object.freeze(this);
  }

  #language(options) {
    return oneOf('language', options.language ?? 'en-US', this.languages);
  }

  #spelling(options) {
    return {
      language: this.#language(options),
      separator: optionalText('separator', options.separator),
      ignoreOne: flag('ignoreOne', options.ignoreOne),
      decimalSeparator: optionalText('decimalSeparator', options.decimalSeparator),
      minus: optionalText('minus', options.minus),
    };
  }

  toRoman(number) {
    if (!Number.isInteger(number) || number < 0 || number > 4294967295) {
      throw new RangeError(`${quote(number)} is out of range (0 to 4294967295)`);
    }
    return this.#wasm.toRoman(number);
  }

  fromRoman(numeral) {
    return this.#wasm.fromRoman(text('numeral', numeral));
  }

  words(number, options = {}) {
    const spelling = this.#spelling(options);
    spelling.extended = flag('extended', options.extended);
    return unwrap(this.#wasm.words(numberText(number), spelling));
  }

  amount(amount, options = {}) {
    const spelling = this.#spelling(options);
    spelling.currency = optionalText('currency', options.currency);
    spelling.style = oneOf('style', options.style ?? 'words', ['words', 'cheque']);
    return unwrap(this.#wasm.amount(numberText(amount), spelling));
  }

  ordinal(number, options = {}) {
    const spelling = this.#spelling(options);
    spelling.gender = oneOf('gender', options.gender ?? 'masculine', ['masculine', 'feminine', 'neuter']);
    spelling.digits = flag('digits', options.digits);
    if (!this.#wasm.hasOrdinals(spelling.language)) {
      const spoken = list(this.languages.filter((tag) => this.#wasm.hasOrdinals(tag)));
      throw new OstriloError({
        error: `no ordinals in the tables of ${spelling.language} (ordinals are spoken in ${spoken})`,
        option: 'language',
      });
    }
    return unwrap(this.#wasm.ordinal(wholeNumber(number), spelling));
  }

  readNumber(words, options = {}) {
    return unwrap(this.#wasm.readNumber(text('words', words), { language: this.#language(options) }));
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
