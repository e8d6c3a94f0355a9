// The tarball that npm pack made, installed into an empty node project as a
// user installs it, and the example of its README run there.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, it } from 'node:test';

import { convertLines, webDir } from './native.mjs';

const project = mkdtempSync(join(tmpdir(), 'ostrilo-package-'));
after(() => rmSync(project, { recursive: true, force: true }));

function run(command, args) {
  const result = spawnSync(command, args, { cwd: project, encoding: 'utf8' });
  assert.equal(result.status, 0, `${command} ${args.join(' ')}: ${result.stderr}`);
  return result.stdout;
}

const example = `
import { load } from 'ostrilo';
const o = await load();
console.log(JSON.stringify([
  o.toRoman(1994),
  o.fromRoman('mcmxciv'),
  o.words('82586.001', { language: 'en-US' }),
  o.amount('1234.56', { language: 'sr-Cyrl', currency: 'RSD', style: 'words' }),
  o.readNumber('two hundred and fifty-three', { language: 'en-GB' }),
  o.languages,
]));
`;

describe('package', () => {
  it('installs into an empty project and runs the example there', () => {
    const tarballs = readdirSync(join(webDir, 'package')).filter((name) => name.endsWith('.tgz'));
    assert.equal(tarballs.length, 1, 'one tarball');
    writeFileSync(join(project, 'package.json'), JSON.stringify({ name: 'user', private: true, type: 'module' }));
    // A local tarball with no dependencies: nothing is fetched.
    run('npm', ['install', '--offline', '--no-audit', '--no-fund', join(webDir, 'package', tarballs[0])]);
    writeFileSync(join(project, 'example.mjs'), example);
    const [roman, number, words, amount, read, languages] = JSON.parse(run('node', ['example.mjs']));
    assert.equal(roman, 'MCMXCIV');
    assert.equal(number, 1994);
    assert.deepEqual([words], convertLines(['words', '--language', 'en-US'], ['82586.001']));
    assert.deepEqual(
      [amount],
      convertLines(['amount', '--language', 'sr-Cyrl', '--currency', 'RSD'], ['1234.56']),
    );
    const [line] = convertLines(['number', '--language', 'en-GB', '--canonical'], ['two hundred and fifty-three']);
    assert.deepEqual(read, { decimal: '253', canonical: line.slice('253 '.length) });
    assert.deepEqual(languages, ['en-US', 'en-GB', 'sr', 'sr-1250', 'sr-Latn', 'sr-Cyrl', 'hr', 'bs', 'bs-Cyrl']);
  });
});
