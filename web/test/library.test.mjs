// The ES module beside the native ostrilo-convert: the same results and the
// same messages for the same input, and no memory kept by a call.
import assert from 'node:assert/strict';
import { describe, it, before } from 'node:test';
import { spawnSync } from 'node:child_process';
import { pathToFileURL } from 'node:url';

import { convertAll, convertLines, convertOne, convertPath, outcome, sampleNumbers, webDir } from './native.mjs';

const { load, OstriloError } = await import(pathToFileURL(`${webDir}/stage/index.js`).href);
const languages = ['en-US', 'en-GB', 'sr', 'sr-1250', 'sr-Latn', 'sr-Cyrl', 'hr', 'bs', 'bs-Cyrl'];
const ordinalLanguages = ['en-US', 'en-GB', 'sr-Latn', 'sr-Cyrl', 'hr', 'bs', 'bs-Cyrl'];

// Call over each input beside ostrilo-convert's ARGS over the same lines: the
// same results and the same messages.
function same(args, inputs, call, label = args.join(' ')) {
  assert.deepEqual(
    inputs.map((input) => outcome(() => call(input), OstriloError)),
    convertAll(args, inputs),
    label,
  );
}

let o;
before(async () => {
  o = await load();
});

describe('load', () => {
  it('gives one library with the nine languages in order', async () => {
    assert.equal(await load(), o);
    assert.deepEqual(o.languages, languages);
    assert.ok(Object.isFrozen(o.languages));
  });

  it('tells currencies and ordinals of each language', () => {
    assert.deepEqual(o.currencies('en-US'), ['USD', 'EUR', 'GBP']);
    assert.deepEqual(o.currencies('en-GB'), ['GBP', 'USD', 'EUR']);
    assert.deepEqual(o.currencies('sr-Cyrl'), ['RSD', 'EUR', 'USD']);
    assert.deepEqual(o.currencies('hr'), ['EUR', 'USD']);
    assert.deepEqual(o.currencies('bs-Cyrl'), ['BAM', 'EUR', 'USD']);
    assert.deepEqual(languages.filter((l) => o.hasOrdinals(l)), ordinalLanguages);
  });
});

describe('Roman numerals', () => {
  it('writes what roman writes, from 0 to 4999 and at the ends of the range', () => {
    const numbers = [...Array.from({ length: 5000 }, (_, i) => i), 10000, 2147483647, 4294967295];
    assert.deepEqual(
      numbers.map((n) => o.toRoman(n)),
      convertLines(['roman'], numbers),
    );
    assert.equal(o.toRoman(1994), 'MCMXCIV');
  });

  it('reads what decimal reads, and null where decimal fails', () => {
    const numerals = ['mcmxciv', 'MCMXCIV', 'IIII', 'IC', 'MMMMM', 'xLiX', 'ABC', 'IV X', 'Ⅻ', ' XII\t', 'M'.repeat(2147483)];
    numerals.push('M'.repeat(2147484));
    const native = convertAll(['decimal'], numerals);
    numerals.forEach((numeral, i) => {
      assert.equal(o.fromRoman(numeral), 'out' in native[i] ? Number(native[i].out) : null, numeral.slice(0, 20));
    });
    assert.equal(o.fromRoman(''), 0);
  });

  it('reads its number as roman reads the same text, and refuses what roman refuses', () => {
    const numbers = [-1, 4294967296, 1.5, NaN, Infinity, 1e21, -0, 12n, '12', ' 0x1F\t', '$ff', 'abc', ''];
    same(['roman'], numbers, (n) => o.toRoman(n));
    assert.throws(() => o.toRoman(1.5), OstriloError);
    assert.throws(() => o.toRoman({}), TypeError);
    assert.throws(() => o.fromRoman(12), TypeError);
  });
});

describe('words', () => {
  const fixed = [
    '0', '1', '-5', '21', '101', '1001', '82586.001', '1e9', '1.5e-3', '-12.5', '0.1', '1000000',
    '9223372036854775807', '-9223372036854775807', '123456789012.123456789', '2000000001', '0.000000000001',
  ];
  const sample = sampleNumbers(300);

  it('writes what words writes in every language', () => {
    for (const language of languages) {
      same(['words', '--language', language], [...fixed, ...sample], (n) => o.words(n, { language }));
    }
  });

  it('takes the options as words takes them', () => {
    const cases = [
      [{ separator: '-' }, ['--separator', '-']],
      [{ ignoreOne: true }, ['--ignore-one']],
      [{ decimalSeparator: 'comma', minus: 'negative' }, ['--decimal-separator', 'comma', '--minus', 'negative']],
      [{ minus: '', separator: '' }, ['--minus', '', '--separator', '']],
      [{ extended: true }, ['--extended']],
    ];
    for (const language of languages) {
      for (const [options, flags] of cases) {
        same(['words', '--language', language, ...flags], fixed, (n) => o.words(n, { language, ...options }));
      }
    }
  });

  it('takes numbers and bigints as their decimal text', () => {
    assert.equal(o.words(82586, { language: 'en-US' }), o.words('82586', { language: 'en-US' }));
    assert.equal(o.words(-9223372036854775807n), o.words('-9223372036854775807'));
    assert.equal(o.words(0.5), o.words('0.5'));
    // Whole numbers of every size, safe integers or not, with and without options.
    const numbers = [0, -0, 7, -21, 2 ** 53 - 1, -(2 ** 53 - 1), 2 ** 53, 2 ** 60, -(2 ** 62), 1e21, 123.25];
    for (const language of languages) {
      for (const options of [{}, { ignoreOne: true }, { separator: '_' }, { extended: true }]) {
        for (const n of numbers) {
          assert.deepEqual(
            outcome(() => o.words(n, { language, ...options }), OstriloError),
            outcome(() => o.words(String(n), { language, ...options }), OstriloError),
            `${language} ${JSON.stringify(options)} ${n}`,
          );
        }
      }
    }
  });

  it('reads text of any length and any letters', () => {
    const texts = ['0.' + '0'.repeat(200) + '1', '1'.repeat(300), ' 12', '\t-12.5 \t', '١٢', 'dvanaest', '12\u00a0', '5'];
    same(['words', '--language', 'sr-Cyrl'], texts, (t) => o.words(t, { language: 'sr-Cyrl' }));
  });
});

describe('amount', () => {
  const amounts = ['0', '1', '1.05', '2.5', '21.01', '1234.56', '-12.5', '1000000', '1000000000.99', '101.1'];

  it('writes what amount writes, in every language, currency and style', () => {
    for (const language of languages) {
      for (const currency of o.currencies(language)) {
        for (const style of ['words', 'cheque']) {
          same(['amount', '--language', language, '--currency', currency, '--style', style], amounts, (a) =>
            o.amount(a, { language, currency, style }),
          );
        }
      }
      same(['amount', '--language', language, '--ignore-one'], amounts, (a) => o.amount(a, { language, ignoreOne: true }));
    }
  });
});

describe('ordinal', () => {
  const numbers = ['0', '1', '2', '3', '11', '12', '13', '21', '101', '111', '1000', '2000', '1000000', '9223372036854775807'];

  it('writes what ordinal writes, in words of each gender and in digits', () => {
    for (const language of ordinalLanguages) {
      for (const gender of ['masculine', 'feminine', 'neuter']) {
        same(['ordinal', '--language', language, '--gender', gender], numbers, (n) => o.ordinal(n, { language, gender }));
      }
      same(['ordinal', '--language', language, '--digits'], numbers, (n) => o.ordinal(BigInt(n), { language, digits: true }));
    }
    assert.equal(o.ordinal(21, { language: 'en-US' }), 'twenty first');
  });
});

describe('year', () => {
  const years = ['1984', '1905', '1900', '2000', '2005', '2017', '2100', '2105', '999', '10000', '-44', '2026', '1', '9223372036854775807'];

  it('writes what year writes, in each language and case', () => {
    for (const language of ordinalLanguages) {
      for (const grammaticalCase of ['nominative', 'genitive']) {
        same(['year', '--language', language, '--case', grammaticalCase], years, (n) => o.year(n, { language, case: grammaticalCase }));
      }
    }
    assert.equal(o.year(1984), 'nineteen eighty four');
    assert.equal(o.year(2005n, { language: 'en-GB' }), 'two thousand and five');
    assert.equal(o.year('2026', { language: 'sr-Latn', case: 'genitive' }), 'dve hiljade dvadeset šeste');
    assert.equal(o.readNumber(o.year(2105)).decimal, '2105');
  });
});

describe('readNumber', () => {
  it('reads back what number --canonical reads', () => {
    for (const language of languages) {
      const texts = sampleNumbers(100, 7).map((n) => o.words(n, { language }));
      if (language.startsWith('en')) texts.push('two hundred and fifty-three', 'A HUNDRED AND TWENTY-ONE', 'minus zero point five');
      const native = convertLines(['number', '--canonical', '--language', language], texts);
      assert.deepEqual(
        texts.map((t) => {
          const { decimal, canonical } = o.readNumber(t, { language });
          return `${decimal} ${canonical}`;
        }),
        native,
        language,
      );
    }
    assert.equal(o.readNumber('two hundred and fifty-three', { language: 'en-GB' }).decimal, '253');
  });
});

describe('text', () => {
  const sample =
    'I paid twenty one dollars on the twenty first of May.\r\nTwenty three. No one, a dog; 3.5 kg, -2, 21st, A4, 10:30\n' +
    'dvadeset prvi put, jedan — 21. decembar, 3,5 kg; двадесет три, «пет» 😀 seven two five\n';

  it('converts as ostrilo-convert text does, in each language and both ways', () => {
    for (const language of languages) {
      for (const [direction, call] of [
        ['--to-digits', (t) => o.textToDigits(t, { language })],
        ['--to-words', (t) => o.textToWords(t, { language })],
      ]) {
        const native = spawnSync(convertPath, ['text', direction, '--language', language], { input: sample, encoding: 'utf8' });
        assert.equal(native.status, 0);
        assert.equal(call(sample), native.stdout, `${language} ${direction}`);
      }
    }
    assert.equal(o.textToDigits('Twenty three. the sixth one'), '23. the sixth one');
    assert.equal(o.textToDigits('seven and twenty one', { threshold: 10 }), 'seven and 21');
    assert.equal(o.textToWords('3,5 kg', { language: 'sr-Latn' }), 'tri zarez pet kg');
  });

  it('gives the numbers found with their places in bytes and in the string', () => {
    const t = 'Ćao 😀 twenty first, x';
    const [n, ...rest] = o.numbersInWords(t);
    assert.equal(rest.length, 0);
    assert.equal(t.slice(n.index, n.index + n.size), 'twenty first');
    assert.equal(Buffer.from(t).subarray(n.position, n.position + n.length).toString(), 'twenty first');
    assert.deepEqual([n.words, n.digits, n.value, n.ordinal], ['twenty first', '21st', '21', true]);
    const [d] = o.numbersInDigits('Ćao -3.5');
    assert.deepEqual([d.words, d.digits, d.value, d.index, d.size, d.position], ['minus three point five', '-3.5', '-3.5', 4, 4, 5]);
    assert.deepEqual(o.numbersInWords('seven', { threshold: 10 }), []);
    assert.throws(() => o.textToDigits('x', { threshold: -1 }), TypeError);
    assert.throws(() => o.textToDigits('x', { threshold: 1.5 }), TypeError);
    assert.throws(() => o.textToWords(5), TypeError);
    assert.throws(() => o.textToWords('5', { language: 'de' }), OstriloError);
  });
});

describe('errors', () => {
  // Each call beside the ostrilo-convert arguments that fail the same way.
  const failures = [
    [() => o.words('abc'), ['words'], 'abc'],
    [() => o.words('12x'), ['words'], '12x'],
    [() => o.words('9223372036854775808'), ['words'], '9223372036854775808'],
    [() => o.words('1\x1b[31m'), ['words'], '1\x1b[31m'],
    [() => o.amount('1.234'), ['amount'], '1.234'],
    [() => o.amount('ten', { language: 'sr-Cyrl' }), ['amount', '--language', 'sr-Cyrl'], 'ten'],
    [() => o.ordinal(5, { language: 'sr' }), ['ordinal', '--language', 'sr'], '5'],
    [() => o.readNumber('two hundred foo', { language: 'en-GB' }), ['number', '--language', 'en-GB'], 'two hundred foo'],
    [() => o.readNumber('', { language: 'en-US' }), ['number'], ''],
    [() => o.readNumber('dva sto', { language: 'sr-Latn' }), ['number', '--language', 'sr-Latn'], 'dva sto'],
    [() => o.readNumber(' two foo\t'), ['number'], ' two foo\t'],
    [() => o.words(' 12x\t'), ['words'], ' 12x\t'],
    [() => o.words(NaN), ['words'], 'NaN'],
    [() => o.words(-Infinity, { extended: true }), ['words', '--extended'], '-Infinity'],
    [() => o.amount(' 1.234 '), ['amount'], ' 1.234 '],
    [() => o.toRoman(1.5), ['roman'], '1.5'],
    [() => o.toRoman(-1), ['roman'], '-1'],
    [() => o.toRoman(4294967296), ['roman'], '4294967296'],
    [() => o.ordinal(1.5), ['ordinal'], '1.5'],
    [() => o.ordinal(-5), ['ordinal'], '-5'],
    [() => o.ordinal(9223372036854775808n), ['ordinal'], '9223372036854775808'],
    [() => o.ordinal('$8000000000000000', { digits: true }), ['ordinal', '--digits'], '$8000000000000000'],
    // Settings that are none, as the options say it.
    [() => o.words('1', { language: 'de' }), ['words', '--language', 'de'], '1'],
    [() => o.words('1', { language: 'sr-latn', separator: '_' }), ['words', '--language', 'sr-latn'], '1'],
    [() => o.readNumber('one', { language: 'en' }), ['number', '--language', 'en'], 'one'],
    [() => o.currencies('de'), ['amount', '--language', 'de'], '1'],
    [() => o.amount('1', { style: 'fancy' }), ['amount', '--style', 'fancy'], '1'],
    [() => o.amount('1', { currency: 'usd' }), ['amount', '--currency', 'usd'], '1'],
    [() => o.ordinal(1, { gender: 'plural' }), ['ordinal', '--gender', 'plural'], '1'],
    [() => o.ordinal(1, { language: 'sr-1250' }), ['ordinal', '--language', 'sr-1250'], '1'],
    [() => o.ordinal(1.5, { language: 'sr', gender: 'x' }), ['ordinal', '--language', 'sr', '--gender', 'x'], '1.5'],
    [() => o.year(1.5), ['year'], '1.5'],
    [() => o.year(-5, { language: 'sr-Latn' }), ['year', '--language', 'sr-Latn'], '-5'],
    [() => o.year(9223372036854775808n), ['year'], '9223372036854775808'],
    [() => o.year(2026, { language: 'sr' }), ['year', '--language', 'sr'], '2026'],
    [() => o.year(2026, { case: 'dative' }), ['year', '--case', 'dative'], '2026'],
  ];

  it('throws OstriloError with the message that ostrilo-convert prints', () => {
    for (const [call, args, operand] of failures) {
      const native = convertOne(args, operand);
      assert.ok('err' in native, `${args.join(' ')} ${operand} should fail`);
      assert.throws(call, (error) => {
        assert.ok(error instanceof OstriloError && error instanceof Error);
        assert.equal(error.message, native.err);
        return true;
      });
    }
  });

  it('gives the word at fault and its place', () => {
    const cases = [
      ['two hundred foo', 'en-GB', 'foo', 3],
      ['two-hundred-fifty-fifty', 'en-US', 'fifty', 4],
      ['hundred two hundred', 'en-US', 'hundred', 3],
    ];
    for (const [text, language, word, position] of cases) {
      assert.throws(
        () => o.readNumber(text, { language }),
        (error) => error.word === word && error.position === position && error.message.includes(`'${word}'`),
        text,
      );
    }
    assert.throws(
      () => o.readNumber('   '),
      (error) => error instanceof OstriloError && error.word === '' && error.position === 0,
    );
  });

  it('names the setting a language cannot take', () => {
    const native = convertOne(['amount', '--language', 'sr', '--currency', 'GBP'], '5');
    assert.throws(
      () => o.amount('5', { language: 'sr', currency: 'GBP' }),
      (error) => error.option === 'currency' && native.err === error.message,
    );
    assert.throws(
      () => o.words('5', { language: 'sr-1250', separator: 'ж' }),
      (error) => error instanceof OstriloError && error.option === 'separator',
    );
    assert.throws(() => o.ordinal(-5), (error) => error instanceof OstriloError && /negative|-5/.test(error.message));
  });

  it('names the setting that is none', () => {
    assert.throws(() => o.words('1', { language: 'de' }), (error) => error.option === 'language');
    assert.throws(() => o.amount('1', { style: 'fancy' }), (error) => error.option === 'style');
    assert.throws(() => o.ordinal(1, { gender: 'plural' }), (error) => error.option === 'gender');
    assert.throws(() => o.ordinal(1, { language: 'sr' }), (error) => error.option === 'language');
  });

  it('refuses arguments of the wrong JavaScript type before the library sees them', () => {
    assert.throws(() => o.ordinal(1, { gender: 1 }), TypeError);
    assert.throws(() => o.ordinal({}), TypeError);
    assert.throws(() => o.amount('1', { style: true }), TypeError);
    assert.throws(() => o.words('1', { language: 7 }), TypeError);
    assert.throws(() => o.words({}), TypeError);
    assert.throws(() => o.words('1', { ignoreOne: 'yes' }), TypeError);
    assert.throws(() => o.readNumber(253), TypeError);
  });
});

describe('memory', () => {
  it('stays the same over a million calls, failures among them', () => {
    const texts = sampleNumbers(1000, 3);
    const round = (i) => {
      const n = texts[i % texts.length];
      switch (i % 10) {
        case 0: return o.toRoman(i);
        case 1: return o.fromRoman(i % 2 ? 'MCMXCIV' : 'ABC');
        case 2: return o.words(i % 3 ? n : i, { language: languages[i % languages.length], extended: i % 4 === 0 });
        case 3: return o.amount('1234.56', { language: 'sr-Cyrl', currency: 'EUR', style: i % 2 ? 'cheque' : 'words' });
        case 4: return o.ordinal(i, { language: 'sr-Latn', gender: 'feminine' });
        case 5: return o.readNumber('two hundred and fifty-three', { language: 'en-GB' });
        default:
          try {
            return [() => o.words('abc'), () => o.readNumber('two foo'), () => o.amount('5', { currency: 'RSD' }),
              () => o.words(n, { separator: '_', language: 'sr-Cyrl' })][i % 4]();
          } catch (error) {
            return error;
          }
      }
    };
    for (let i = 0; i < 10000; ++i) round(i);
    const heap = o.heapInUse;
    const memory = o.memoryBytes;
    for (let i = 0; i < 1000000; ++i) round(i);
    assert.equal(o.heapInUse, heap);
    assert.equal(o.memoryBytes, memory);
  });
});
