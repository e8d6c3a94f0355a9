// The page over the library: a number view that steps through 1..1000, the
// quick query of Roman numerals, numbers, amounts, years and number words in
// the chosen language, and the numbers inside a text turned either way.
import { load } from './ostrilo/index.js';

const byId = (id) => document.getElementById(id);

// An explanation next to a field, or none.
function explain(field, message) {
  const place = byId(`${field.id}-error`);
  place.replaceChildren(...(message ? [message] : []).flat());
  if (message) field.setAttribute('aria-invalid', 'true');
  else field.removeAttribute('aria-invalid');
}

function numberView(o) {
  const first = 1;
  const last = 1000;
  let current = first + Math.floor(Math.random() * (last - first + 1));
  const show = () => {
    byId('view-roman').textContent = o.toRoman(current);
    byId('view-words').textContent = o.words(String(current), { language: 'en-GB' });
    byId('view-digits').textContent = String(current);
  };
  const step = (by) => {
    current = current + by > last ? first : current + by < first ? last : current + by;
    show();
  };
  byId('previous').addEventListener('click', () => step(-1));
  byId('next').addEventListener('click', () => step(1));
  document.addEventListener('keydown', (event) => {
    const typing = event.target.closest?.('input, select, textarea, summary');
    if (typing || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === 'ArrowLeft') step(-1);
    else if (event.key === 'ArrowRight') step(1);
    else return;
    event.preventDefault();
  });
  show();
}

// The sentences of the desktop dialog's Copy.
function quickQuery(o) {
  const decimal = byId('decimal');
  const roman = byId('roman');
  const result = byId('query-result');
  const status = byId('copy-status');
  let sentence = null;

  decimal.addEventListener('input', () => {
    roman.value = '';
    explain(roman, null);
    const text = decimal.value.trim();
    const number = /^[0-9]+$/.test(text) ? Number(text) : NaN;
    sentence = null;
    if (text === '') {
      explain(decimal, null);
      result.value = '';
    } else if (!(number >= 1 && number <= 10000)) {
      explain(decimal, 'Enter a whole number from 1 to 10000.');
      result.value = '';
    } else {
      explain(decimal, null);
      const numeral = o.toRoman(number);
      result.value = `${number} is ${numeral} in Roman.`;
      sentence = `The Decimal Number ${decimal.value} is equal to ${numeral} in Roman.`;
    }
  });

  roman.addEventListener('input', () => {
    decimal.value = '';
    explain(decimal, null);
    const text = roman.value.trim();
    sentence = null;
    if (text === '') {
      explain(roman, null);
      result.value = '';
      return;
    }
    if (!/^[IVXLCDM]+$/i.test(text)) {
      explain(roman, 'Use only the Roman letters I, V, X, L, C, D and M.');
      result.value = '';
      return;
    }
    const number = o.fromRoman(text);
    if (number === null || number > 10000) {
      explain(roman, 'Enter a numeral worth from 1 to 10000.');
      result.value = '';
      return;
    }
    explain(roman, null);
    const canonical = o.toRoman(number);
    result.value = `${text.toUpperCase()} is ${number} in decimal; written correctly, ${canonical}.`;
    sentence =
      `The Roman Numeral ${roman.value.toUpperCase()} is equal to ${number} in Decimal.\r\n` +
      `However the Correct Roman Representation of ${number} is ${canonical}.`;
  });

  byId('copy').addEventListener('click', async () => {
    if (sentence === null) {
      status.textContent = 'Nothing to copy yet: enter a number or a numeral first.';
      return;
    }
    try {
      await navigator.clipboard.writeText(sentence);
      status.textContent = 'Copied.';
    } catch {
      status.textContent = 'The browser did not allow copying.';
    }
  });
}

// The word at fault marked in the text the user wrote: the Position-th word
// when it is that word, else its first appearance.
function markWord(text, word, position) {
  const words = [...text.matchAll(/[^\s-]+/g)];
  let at = words[position - 1]?.[0] === word ? words[position - 1].index : text.indexOf(word);
  if (!word || at < 0) return [];
  const mark = document.createElement('mark');
  mark.textContent = word;
  const line = document.createElement('span');
  line.className = 'marked';
  line.append(text.slice(0, at), mark, text.slice(at + word.length));
  return [line];
}

function wordsSection(o) {
  const language = byId('language');
  const currency = byId('currency');
  for (const tag of o.languages) language.append(new Option(tag, tag));
  language.value = 'en-GB';

  const optional = (id) => (byId(id).value === '' ? undefined : byId(id).value);
  const spelling = () => ({
    language: language.value,
    separator: byId('separator').value,
    ignoreOne: byId('ignore-one').checked,
    decimalSeparator: optional('decimal-separator'),
    minus: optional('minus'),
  });

  // Each field with its result, redone when the field or a setting changes.
  const tasks = [
    ['number', 'number-result', (text) => o.words(text, spelling())],
    [
      'amount',
      'amount-result',
      (text) => {
        const { decimalSeparator, ...options } = spelling();
        return o.amount(text, {
          ...options,
          currency: currency.value,
          style: byId('cheque').checked ? 'cheque' : 'words',
        });
      },
    ],
    [
      'year',
      'year-result',
      (text) =>
        o.year(text, { language: language.value, case: byId('year-genitive').checked ? 'genitive' : 'nominative' }),
    ],
    [
      'number-words',
      'number-words-result',
      (text) => {
        const read = o.readNumber(text, { language: language.value });
        return `${read.decimal} (${read.canonical})`;
      },
    ],
  ];
  const run = ([fieldId, resultId, convert]) => {
    const field = byId(fieldId);
    const result = byId(resultId);
    const text = field.value.trim();
    if (text === '') {
      explain(field, null);
      result.value = '';
      return;
    }
    try {
      result.value = convert(text);
      explain(field, null);
    } catch (error) {
      result.value = '';
      const marked = error.word ? markWord(text, error.word, error.position) : [];
      explain(field, [error.message, ...marked]);
    }
  };
  const runAll = () => tasks.forEach(run);

  const fillCurrencies = () => {
    const codes = o.currencies(language.value);
    const kept = codes.includes(currency.value) ? currency.value : codes[0];
    currency.replaceChildren(...codes.map((code) => new Option(code, code)));
    currency.value = kept;
  };
  fillCurrencies();
  language.addEventListener('change', () => {
    fillCurrencies();
    runAll();
  });
  for (const id of ['separator', 'ignore-one', 'decimal-separator', 'minus', 'currency', 'cheque', 'year-genitive']) {
    byId(id).addEventListener(byId(id).type === 'checkbox' || id === 'currency' ? 'change' : 'input', runAll);
  }
  for (const task of tasks) byId(task[0]).addEventListener('input', () => run(task));
}

// Numbers inside running text, in the language chosen under Words: the
// text is taken as it stands, blanks and line ends included.
function textSection(o) {
  const language = byId('language');
  const field = byId('text');
  const toDigits = byId('to-digits');
  const threshold = byId('threshold');
  const result = byId('text-result');

  const run = () => {
    byId('text-language').textContent = language.value;
    byId('threshold-field').hidden = !toDigits.checked;
    const below = threshold.value.trim();
    explain(field, null);
    explain(threshold, null);
    try {
      result.value = toDigits.checked
        ? o.textToDigits(field.value, { language: language.value, threshold: below === '' ? undefined : Number(below) })
        : o.textToWords(field.value, { language: language.value });
    } catch (error) {
      result.value = '';
      // The text is a string and the language one of the library's own, so
      // only the threshold can be of a kind the package refuses.
      explain(error instanceof TypeError ? threshold : field, error.message);
    }
  };
  for (const id of ['text', 'threshold', 'to-digits', 'to-words']) byId(id).addEventListener('input', run);
  language.addEventListener('change', run);
  run();
}

try {
  const o = await load();
  numberView(o);
  quickQuery(o);
  wordsSection(o);
  textSection(o);
  byId('loading').textContent = '';
  document.body.classList.add('ready');
} catch (error) {
  byId('loading').textContent = `The converter could not be loaded: ${error.message}`;
}
