// The web build's frame times in headless Chromium, as a phone without WebGL gets them: 844 x 390 CSS
// pixels at three device pixels to one (a 2532 x 1170 canvas), drawn in software and copied to the
// canvas. The game's own script driver plays challenge rounds on the real clock
// (tests/web/scripts/web_bench_rounds.script) while the page keeps each main-loop callback's start and
// length (app/web/WebMain.cpp). Prints the first frame's end after navigating, the median and 99th
// percentile of the frames in play, and the longest frame from Home on, which holds the rounds'
// starts. A measurement, not a test: it fails only when the run does.
//   node bench/web/frame-times.mjs [RUNS]       (after scripts/web --build-only and npm ci in tests/web)
import { launchChromium, serveSite } from '../../tests/web/site.mjs';

const runs = Number(process.argv[2] || 1);
const { server, base } = await serveSite();
const browser = await launchChromium();

const quantile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
const ms = (value) => `${value.toFixed(1)} ms`;

try {
  for (let run = 1; run <= runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await context.addInitScript(() => { window.duploraFrames = []; });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const lines = [];
    page.on('console', (message) => (message.type() === 'error' ? errors : lines).push(message.text()));
    await page.goto(`${base}?script=web_bench_rounds.script&seed=1`);
    await page.waitForFunction(() => window.duplora && window.duplora.exitCode !== null, null, { timeout: 180000, polling: 250 });
    const { exitCode, frames, canvas } = await page.evaluate(() => ({
      exitCode: window.duplora.exitCode,
      frames: window.duploraFrames,
      canvas: [document.getElementById('canvas').width, document.getElementById('canvas').height],
    }));
    if (exitCode !== 0 || errors.length > 0) {
      throw new Error(`the run ended with ${exitCode}: ${[...lines, ...errors].join('\n')}`);
    }
    let state = '';
    let fromHome = false;
    const play = [];
    let longest = 0;
    for (const [, length, changed] of frames) {
      state = changed ?? state;
      fromHome ||= state === 'Home';
      if (state === 'InGame') {
        play.push(length);
      }
      if (fromHome) {
        longest = Math.max(longest, length);
      }
    }
    play.sort((a, b) => a - b);
    const [start, length] = frames[0];
    console.log(`run ${run}: canvas ${canvas[0]}x${canvas[1]}, first frame drawn ${ms(start + length)} after navigating; ` +
      `${play.length} frames in play: median ${ms(quantile(play, 0.5))}, 99th percentile ${ms(quantile(play, 0.99))}, ` +
      `longest ${ms(play[play.length - 1])}; longest frame from Home on (the rounds' starts) ${ms(longest)}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
