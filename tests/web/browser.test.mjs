// The web build in headless Chromium, as a phone shows it: landscape (844 x 390 CSS pixels at three
// device pixels to one, with touch) and upright (390 x 844). The game's own script driver runs inside
// the page (the script is named in the page's address); the test plays the finger: it touches the
// differences on the canvas, opens a second tab, uses the browser's back gesture, reloads, cuts the network.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, serveSite } from './site.mjs';

const LANDSCAPE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const UPRIGHT = { ...LANDSCAPE, viewport: { width: 390, height: 844 } };
const RIGHT_BOARD = 'Canvas/InGame/SafeArea/Boards/RightBoard/CheckMarks/CheckMarker_';
const FOUND = 'Canvas/InGame/SafeArea/TopBar/ThemeRoot/Found/Value';

let server;
let base;
let browser;

before(async () => {
  ({ server, base } = await serveSite());
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// A page of the game, with every console error and uncaught exception it shows kept.
async function open(context, query) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${base}?${query}`);
  return { page, errors };
}

async function exitCode(page, timeout = 120000) {
  await page.waitForFunction(() => window.duplora && window.duplora.exitCode !== null, null, { timeout, polling: 100 });
  return page.evaluate(() => window.duplora.exitCode);
}

const centre = (page, objectPath) => page.evaluate((p) => window.duplora && window.Module && window.Module.calledRun
  ? window.duplora.objectCentre(p) : null, objectPath);
// The player's id as the games database in the data folder holds it.
const playerIdOf = () => {
  const FS = window.Module.FS;
  const bytes = ['/data/games.sqlite', '/data/games.sqlite-wal'].filter((file) => FS.analyzePath(file).exists)
    .map((file) => new TextDecoder('latin1').decode(FS.readFile(file))).join('');
  return /local-[0-9a-f]{8,}/.exec(bytes)?.[0] ?? '';
};
const text = (page, objectPath) => page.evaluate((p) => window.duplora.objectText(p), objectPath);

// Touches every difference of the right board, as a finger would: the first again and again until it
// counts (the round starts with "Ready", "Go", the gauge filling and the curtains opening), then the
// others. Returns how many were found.
async function touchDifferences(page) {
  await page.waitForFunction((p) => window.duplora && window.Module.calledRun && window.duplora.objectCentre(p),
    `${RIGHT_BOARD}0`, { timeout: 60000, polling: 100 });
  for (let tries = 0; (await text(page, FOUND)).startsWith('0/'); ++tries) {
    assert.ok(tries < 60, `no touch on difference 0 counted; the top bar says ${await text(page, FOUND)}`);
    const at = await centre(page, `${RIGHT_BOARD}0`);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(500);
  }
  for (let i = 1; ; ++i) {
    const at = await centre(page, `${RIGHT_BOARD}${i}`);
    if (!at) {
      return parseInt(await text(page, FOUND), 10);
    }
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(400);
  }
}

for (const [phone, shape] of [['a landscape', LANDSCAPE], ['an upright', UPRIGHT]]) {
  test(`${phone} phone plays, keeps a cleared round and the player over a reload, and plays offline`, async () => {
    const context = await browser.newContext(shape);
    const first = await open(context, 'script=web_first_visit.script');
    await first.page.waitForFunction(() => window.duplora && window.Module && window.Module.calledRun && window.duplora.objectText('SignInPrompt/Message'),
      null, { timeout: 60000, polling: 100 });
    const player = await text(first.page, 'SignInPrompt/Message');
    assert.match(player, /^Play as /);
    const touched = await touchDifferences(first.page);
    assert.ok(touched >= 1, 'the round has differences to touch');
    assert.equal(await exitCode(first.page), 0, 'the script saw the round cleared');
    assert.equal(await first.page.evaluate(() => window.duplora.stored()), true);
    const playerId = await first.page.evaluate(playerIdOf);
    assert.match(playerId, /^local-/);

    // A second tab is told the game is open elsewhere, and runs nothing.
    const blocked = await open(context, '');
    await blocked.page.waitForFunction(() => !document.getElementById('screen').hidden &&
      /Another copy of the game/.test(document.getElementById('message').textContent), null, { timeout: 30000 });
    assert.equal(await blocked.page.evaluate(() => window.Module === undefined), true);
    await blocked.page.close();
    await first.page.close();

    // Reloaded at once: the cleared picture and the player are still there. The back gesture pauses.
    const second = await open(context, 'script=web_after_reload.script');
    await second.page.waitForFunction(() => window.duplora && window.Module && window.Module.calledRun && window.duplora.objectText('SignInPrompt/Message'),
      null, { timeout: 60000, polling: 100 });
    assert.equal(await text(second.page, 'SignInPrompt/Message'), player);
    assert.equal(await second.page.evaluate(playerIdOf), playerId);
    const prefs = await second.page.evaluate(() => new TextDecoder().decode(window.Module.FS.readFile('/data/prefs.json')));
    assert.match(prefs, /"street_\d+_THEME_BASIC": *1/);
    await second.page.waitForFunction((p) => window.duplora.objectCentre(p), `${RIGHT_BOARD}0`, { timeout: 60000, polling: 100 });
    await second.page.waitForTimeout(9000);
    await second.page.goBack();
    assert.equal(await exitCode(second.page), 0, 'the back gesture paused the round');

    // With the network cut, the offline copy plays.
    await second.page.evaluate(() => navigator.serviceWorker.ready);
    await second.page.close();
    await context.setOffline(true);
    const offline = await open(context, '');
    await offline.page.waitForFunction((name) => window.duplora && window.Module && window.Module.calledRun &&
      window.duplora.objectText('SignInPrompt/Message') === name, player, { timeout: 60000, polling: 100 });
    for (const page of [first, blocked, second, offline]) {
      assert.deepEqual(page.errors, []);
    }
    await context.close();
  });
}
