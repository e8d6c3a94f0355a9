// Ostrilo's library: numbers in words, amounts of money, Roman numerals, and
// number words read back.

export type Language = 'en-US' | 'en-GB' | 'sr' | 'sr-1250' | 'sr-Latn' | 'sr-Cyrl' | 'hr' | 'bs' | 'bs-Cyrl';
export type CurrencyCode = 'USD' | 'EUR' | 'GBP' | 'RSD' | 'BAM';

/** A number as decimal text ("-12.5", "1e9", "1.5e-3"), or a number or bigint written so. */
export type NumberInput = string | number | bigint;

export interface WordOptions {
  /** Default 'en-US'. */
  language?: Language;
  /** Between two words; default ' '. An empty word is left out with its separator. */
  separator?: string;
  /** "thousand", not "one thousand", at the head. */
  ignoreOne?: boolean;
  /** Default the language's own ("point", "zarez", "зарез"). */
  decimalSeparator?: string;
  /** Default the language's own ("minus", "минус"); '' writes "five" for -5. */
  minus?: string;
}

export interface NumberWordOptions extends WordOptions {
  /** The text taken to the nearest 80-bit extended value first, as the program's windows read it. */
  extended?: boolean;
}

export interface AmountOptions extends Omit<WordOptions, 'decimalSeparator'> {
  /** Default USD in en-US, GBP in en-GB, RSD in Serbian, EUR in hr, BAM in bs and bs-Cyrl. */
  currency?: CurrencyCode;
  /** 'words' (default): "one dollar and five cents"; 'cheque': "one and 05/100 dollars". */
  style?: 'words' | 'cheque';
}

export interface OrdinalOptions {
  /** en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl; default 'en-US'. */
  language?: Language;
  separator?: string;
  ignoreOne?: boolean;
  /** Of a Serbian, Croatian or Bosnian ordinal; default 'masculine'. */
  gender?: 'masculine' | 'feminine' | 'neuter';
  /** "21st", "21." in place of words. */
  digits?: boolean;
}

export interface YearOptions {
  /** en-US, en-GB, sr-Latn, sr-Cyrl, hr, bs or bs-Cyrl; default 'en-US'. */
  language?: Language;
  /** Of a Serbian, Croatian or Bosnian year: 'nominative' (default, "2026. godina") or 'genitive' (dates, "2026. godine"). */
  case?: 'nominative' | 'genitive';
}

export interface ReadResult {
  /** The number in decimal digits: "253", "-0.5". */
  decimal: string;
  /** The words a speller of the language writes for it with the default options. */
  canonical: string;
}

export interface TextOptions {
  /** Default 'en-US'. */
  language?: Language;
  /** textToDigits leaves a number below it written as one word ("seven" for 10); default 0. */
  threshold?: number;
}

/** A number found in running text. */
export interface TextNumber {
  /** Where it begins and how long it is, in the bytes of the text in UTF-8. */
  position: number;
  length: number;
  /** The same in UTF-16 code units, as the text's string counts them: text.slice(index, index + size). */
  index: number;
  size: number;
  /** The number in words: as the text has it for numbersInWords, as textToWords writes it for numbersInDigits. */
  words: string;
  /** The number in digits ("21", "21st", "21.", "-3.5"): as textToDigits writes it, or as the text has it. */
  digits: string;
  /** Its value in decimal digits, an ordinal's without the marker. */
  value: string;
  ordinal: boolean;
}

/**
 * A failure of the library, with the message ostrilo-convert prints for the
 * same input (a number given as a number or a bigint is that input as String()
 * writes it): every number, amount, numeral or words that do not read, and
 * every setting that is none (an unknown language, style, gender or currency,
 * ordinals in a language without them). `word` and `position` (1 for the first
 * word) name the word that reads as no number; `option` names a setting
 * ("language", "style", "gender", "currency", "separator", ...). An argument
 * of the wrong JavaScript type throws TypeError instead.
 */
export class OstriloError extends Error {
  readonly word?: string;
  readonly position?: number;
  readonly option?: string;
}

export interface Ostrilo {
  /** The tags of the nine languages, in the library's order. */
  readonly languages: readonly Language[];
  /**
   * The numeral with the subtractive pairs, 0 to 4294967295 ("" for 0), of a number read as ostrilo-convert's
   * roman reads it (decimal or hexadecimal text, blanks around it skipped). OstriloError outside.
   */
  toRoman(number: number | bigint | string): string;
  /** The number of a numeral read leniently (either case, "IIII" is 4, blanks around it skipped); null for other letters or past 2147483647. */
  fromRoman(numeral: string): number | null;
  /** The number in words. Throws OstriloError for text that is no number or out of range. */
  words(number: NumberInput, options?: NumberWordOptions): string;
  /** An amount of money ("12", "12.5", "12.05") in words. */
  amount(amount: NumberInput, options?: AmountOptions): string;
  /** The ordinal of a whole number from 0 to 9223372036854775807, read as ostrilo-convert's ordinal reads it. */
  ordinal(number: number | bigint | string, options?: OrdinalOptions): string;
  /** A year from -9223372036854775807 to 9223372036854775807 in words, read as ostrilo-convert's year reads it: "nineteen eighty four", "dve hiljade dvadeset šesta". */
  year(number: number | bigint | string, options?: YearOptions): string;
  /** The number that words say (a year in pairs of digits too). Throws OstriloError with word and position. */
  readNumber(words: string, options?: { language?: Language }): ReadResult;
  /** Running text with the longest runs of words that read as one number in digits ("Twenty three." is "23."), every other character as it was. */
  textToDigits(text: string, options?: TextOptions): string;
  /** Running text with its numbers in digits in words, but digits in words, codes, dates and times ("A4", "10:30"). */
  textToWords(text: string, options?: { language?: Language }): string;
  /** The numbers textToDigits converts, in order. */
  numbersInWords(text: string, options?: TextOptions): TextNumber[];
  /** The numbers textToWords converts, in order. */
  numbersInDigits(text: string, options?: { language?: Language }): TextNumber[];
  /** The currencies a language has words for, its default first. */
  currencies(language?: Language): CurrencyCode[];
  /** Whether ordinal speaks the language. */
  hasOrdinals(language?: Language): boolean;
  /** Bytes the library's heap holds now. */
  readonly heapInUse: number;
  /** Bytes of the library's WebAssembly memory. */
  readonly memoryBytes: number;
}

/** The library, loaded once; later calls give the same object. */
export function load(): Promise<Ostrilo>;
