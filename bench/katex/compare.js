// Times our whole show(s) (quotaro-cli render --repeat N) and KaTeX's
// renderToString on the same corpus, string by string, in one run.
//
//   node bench/katex/compare.js [--cli PATH] [--bench PATH] [--repeat N] [--corpus FILE]
//
// With a benchmark build (--bench, or build/bench/quotaro-bench if present)
// it also shows parse + measure + layout alone (ParseMeasureLayout, CPU
// time) against KaTeX.
//
// KaTeX is installed from the npm registry into bench/katex/node_modules
// (not committed) on the first run. Our time includes drawing the pixels;
// KaTeX's does not (it builds an HTML string).
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const here = __dirname;
const root = path.resolve(here, '..', '..');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const cli = option('--cli', path.join(root, 'build', 'tools', 'quotaro-cli', 'quotaro-cli'));
const bench = option('--bench', path.join(root, 'build', 'bench', 'quotaro-bench'));
const repeat = Number(option('--repeat', '200'));
const corpusFile = option('--corpus', path.join(here, '..', 'corpus', 'corpus.tsv'));

function katex() {
  const dir = path.join(here, 'node_modules', 'katex');
  if (!fs.existsSync(dir)) {
    execFileSync('npm', ['install', '--no-save', '--no-audit', '--no-fund', '--prefix', here, 'katex@0.16'],
                 { stdio: 'inherit' });
  }
  return require(dir);
}

const hex = (n) => Number(n).toString(16).padStart(2, '0');

// Size of \fontsize{s}{b} against the views' 16 pt, as KaTeX's nearest size command.
function sizeCommand(points) {
  const sizes = [[0.5, '\\tiny'], [0.7, '\\scriptsize'], [0.8, '\\footnotesize'], [0.9, '\\small'],
                 [1.0, '\\normalsize'], [1.2, '\\large'], [1.44, '\\Large'], [1.728, '\\LARGE'],
                 [2.074, '\\huge'], [2.488, '\\Huge']];
  const r = points / 16;
  let best = sizes[0];
  for (const s of sizes) if (Math.abs(s[0] - r) < Math.abs(best[0] - r)) best = s;
  return best[1];
}

// \color{nowidth} up to the end of its group (or formula) as \vphantom{...}.
function struts(t) {
  const mark = '\\color{nowidth}';
  let i;
  while ((i = t.indexOf(mark)) >= 0) {
    let depth = 0;
    let j = i + mark.length;
    for (; j < t.length; ++j) {
      if (t[j] === '\\') { ++j; continue; }
      if (t[j] === '{') ++depth;
      else if (t[j] === '}' && depth-- === 0) break;
    }
    t = t.slice(0, i) + '\\vphantom{' + t.slice(i + mark.length, j) + '}' + t.slice(j);
  }
  return t;
}

// Our formula language in KaTeX's syntax. Colours are switches in both; a
// colour that hides its text ("none") becomes transparent; a no-width strut
// (\color{nowidth} up to the end of its group) becomes a \vphantom.
function toKatex(s) {
  let t = s;
  t = t.replace(/\\color\s*\[RGB\]\s*\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}/g,
                (_, r, g, b) => `\\color{#${hex(r)}${hex(g)}${hex(b)}}`);
  t = t.replace(/\\color\{none\}/g, '\\color{transparent}');
  t = struts(t);
  t = t.replace(/\\fontsize\{(\d+)\}\{\d+\}/g, (_, p) => sizeCommand(Number(p)));
  t = t.replace(/\\edit\s*\{/g, '{');
  t = t.replace(/\\lefttemp/g, '\\left').replace(/\\righttemp/g, '\\right');
  t = t.replace(/\\uuline/g, '\\underline\\underline').replace(/\\buline/g, '\\underline');
  t = t.replace(/\\cross/g, '\\cancel').replace(/\\emph/g, '\\textit');
  // KaTeX's fonts have no euro sign; a letter stands in, so that no warning
  // is printed (and timed) on every render.
  t = t.replace(/\\euro/g, '\\text{E}').replace(/€/g, 'E');
  // A bare "%" is a character here and a comment in KaTeX.
  t = t.replace(/(^|[^\\])%/g, '$1\\%');
  // Superscript digits appear only in units inside \text.
  t = t.replace(/²/g, '$^2$').replace(/³/g, '$^3$');
  return t;
}

function ourShowMicros(formula) {
  const out = execFileSync(cli, ['render', '--repeat', String(repeat), '-o', path.join(os.tmpdir(), 'quotaro-katex.png'), '--', formula],
                           { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
                             stdio: ['ignore', 'pipe', 'pipe'] });
  const json = JSON.parse(out.trim().split('\n').pop());
  if (json.error) throw new Error(json.error);
  return json.showMicros;
}

// Parse + measure + layout of every corpus string in microseconds, by name;
// null without a benchmark build.
function ourLayoutMicros() {
  if (!fs.existsSync(bench)) return null;
  const out = execFileSync(bench, ['--benchmark_filter=^ParseMeasureLayout/', '--benchmark_format=json',
                                   '--benchmark_min_time=0.2'],
                           { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8',
                             stdio: ['ignore', 'pipe', 'pipe'], maxBuffer: 1 << 26 });
  const byName = new Map();
  for (const b of JSON.parse(out).benchmarks) {
    const scale = { ns: 1e-3, us: 1, ms: 1e3 }[b.time_unit];
    byName.set(b.name.slice('ParseMeasureLayout/'.length), b.cpu_time * scale);
  }
  return byName;
}

function katexMicros(k, formula) {
  const options = { throwOnError: true, strict: 'ignore', displayMode: false };
  for (let i = 0; i < 50; ++i) k.renderToString(formula, options); // warm the JIT
  const times = [];
  for (let i = 0; i < repeat; ++i) {
    const start = process.hrtime.bigint();
    k.renderToString(formula, options);
    times.push(Number(process.hrtime.bigint() - start) / 1000);
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

function main() {
  const k = katex();
  const corpus = fs.readFileSync(corpusFile, 'utf8').split('\n').filter((l) => l.includes('\t'))
                   .map((l) => { const i = l.indexOf('\t'); return [l.slice(0, i), l.slice(i + 1)]; });
  const layout = ourLayoutMicros();
  console.log(`KaTeX ${k.version}; medians of ${repeat} runs each, microseconds`);
  const head = ['string', 'chars', 'ours show(s)', 'KaTeX', 'KaTeX / ours'];
  if (layout) head.push('ours parse+measure+layout', 'KaTeX / that');
  console.log(head.join('\t'));
  let failed = false;
  for (const [name, formula] of corpus) {
    const ours = ourShowMicros(formula);
    let theirs;
    try {
      theirs = katexMicros(k, toKatex(formula));
    } catch (e) {
      console.log(`${name}\t${[...formula].length}\t${ours}\tKaTeX error: ${e.message}`);
      failed = true;
      continue;
    }
    const row = [name, [...formula].length, ours, theirs.toFixed(1), (theirs / Math.max(ours, 1)).toFixed(1)];
    if (layout && layout.has(name)) row.push(layout.get(name).toFixed(1), (theirs / layout.get(name)).toFixed(1));
    console.log(row.join('\t'));
  }
  process.exitCode = failed ? 1 : 0;
}

main();
