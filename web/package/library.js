// The library's calls over the binding: each checks the JavaScript types of
// its arguments, fills in the defaults, calls the binding's function of the
// same name (binding/Surface.cpp) and throws the failure it kept. Words of a
// language's own options take the quick way (quick.js). A new call is a
// method here over the binding's function.
import { count, flag, nameText, numberText, optionalText, text } from './arguments.js';
import { OstriloError } from './failure.js';
import { QuickWords } from './quick.js';

export class Ostrilo {
  #wasm;
  #indexes;
  #quick;
  // The tag of the last language found, and its place: calls in a row
  // mostly name the same one.
  #tag = 'en-US';
  #index = 0;

  constructor(wasm) {
    this.#wasm = wasm;
    this.languages = Object.freeze(Array.from(wasm.languages()));
    this.#indexes = new Map(this.languages.map((tag, index) => [tag, index]));
    this.#quick = new QuickWords(wasm);
    this.#index = this.#indexes.get(this.#tag);
    Object.freeze(this);
  }

  // The language's place in the library's list; the library judges a tag
  // that is none of its own.
  #languageIndex(options) {
    const tag = options.language ?? 'en-US';
    if (tag === this.#tag) return this.#index;
    const index =
      this.#indexes.get(tag) ?? this.#unwrap(this.#wasm.languageIndex(nameText('language', options.language, 'en-US')));
    this.#tag = tag;
    this.#index = index;
    return index;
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
      if (whole && extended !== true) return this.#quick.whole(number, language, ignoreOne === true);
      return this.#quick.text(text ?? String(number), language, ignoreOne === true, extended === true);
    }
    // Checked in this order, as the settings are named in the options.
    const between = optionalText('separator', separator) ?? ' ';
    const noOne = flag('ignoreOne', ignoreOne);
    const decimal = optionalText('decimalSeparator', decimalSeparator);
    const minusWord = optionalText('minus', minus);
    const fromExtended = flag('extended', extended);
    return this.#unwrap(
      this.#wasm.words(
        text ?? String(number),
        language,
        between,
        noOne,
        decimal !== null,
        decimal ?? '',
        minusWord !== null,
        minusWord ?? '',
        fromExtended,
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

  // Running text with its numbers in words as digits ("twenty first" is
  // "21st"), every other character as it was.
  textToDigits(input, options = {}) {
    const language = this.#languageIndex(options);
    const threshold = count('threshold', options.threshold);
    return this.#unwrap(this.#wasm.textToDigits(text('text', input), language, threshold));
  }

  // Running text with its numbers in digits as words.
  textToWords(input, options = {}) {
    const language = this.#languageIndex(options);
    return this.#unwrap(this.#wasm.textToWords(text('text', input), language));
  }

  // The numbers that textToDigits converts, and those that textToWords
  // converts, each with its place.
  numbersInWords(input, options = {}) {
    const language = this.#languageIndex(options);
    const threshold = count('threshold', options.threshold);
    return Array.from(this.#unwrap(this.#wasm.numbersInText(text('text', input), language, true, threshold)));
  }

  numbersInDigits(input, options = {}) {
    const language = this.#languageIndex(options);
    return Array.from(this.#unwrap(this.#wasm.numbersInText(text('text', input), language, false, 0)));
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
