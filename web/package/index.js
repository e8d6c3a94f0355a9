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

  // The language's place in the library's list.
  #languageIndex(options) {
    return this.languages.indexOf(this.#language(options));
  }

  // A result of the binding, or the failure it kept thrown.
  #unwrap(result) {
    if (this.#wasm.failed()) throw new OstriloError(this.#wasm.takeFailure());
    return result;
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
    const decimalSeparator = optionalText('decimalSeparator', options.decimalSeparator);
    const minus = optionalText('minus', options.minus);
    return this.#unwrap(
      this.#wasm.words(
        numberText(number),
        this.#languageIndex(options),
        optionalText('separator', options.separator) ?? ' ',
        flag('ignoreOne', options.ignoreOne),
        decimalSeparator !== null,
        decimalSeparator ?? '',
        minus !== null,
        minus ?? '',
        flag('extended', options.extended),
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
        oneOf('style', options.style ?? 'words', ['words', 'cheque']) === 'cheque',
      ),
    );
  }

  ordinal(number, options = {}) {
    const language = this.#language(options);
    const genders = ['masculine', 'feminine', 'neuter'];
    const gender = genders.indexOf(oneOf('gender', options.gender ?? 'masculine', genders));
    const digits = flag('digits', options.digits);
    const separator = optionalText('separator', options.separator) ?? ' ';
    const ignoreOne = flag('ignoreOne', options.ignoreOne);
    const whole = wholeNumber(number);
    if (!this.#wasm.hasOrdinals(language)) {
      const spoken = list(this.languages.filter((tag) => this.#wasm.hasOrdinals(tag)));
      throw new OstriloError({
        error: `no ordinals in the tables of ${language} (ordinals are spoken in ${spoken})`,
        option: 'language',
      });
    }
    const index = this.languages.indexOf(language);
    return this.#unwrap(this.#wasm.ordinal(whole, index, separator, ignoreOne, gender, digits));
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
