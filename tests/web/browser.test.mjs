// The web build in headless Chromium, as a phone shows it: landscape (844 x 390 CSS pixels at three
// device pixels to one, with touch) and upright (390 x 844). The game's own script driver runs inside
// the page (the script is named in the page's address); the test plays the finger: it touches the
// differences on the canvas, opens a second tab, uses the browser's back gesture, reloads, cuts the network.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { exitCode, LANDSCAPE, open as openAt, startBrowser, UPRIGHT } from './support.mjs';

const RIGHT_BOARD = 'Canvas/InGame/SafeArea/Boards/RightBoard/CheckMarks/CheckMarker_';
const FOUND = 'Canvas/InGame/SafeArea/TopBar/ThemeRoot/Found/Value';

let session;
let browser;

before(async () => {
  session = await startBrowser();
  browser = session.browser;
});

after(async () => {
  await session?.stop();
});

const open = (context, query) => openAt(context, session.base, query);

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

    // A second tab's game stops at its start-up, on the data folder's lock, and the page shows why.
    const blocked = await open(context, '');
    assert.equal(await exitCode(blocked.page), 1);
    assert.match(await blocked.page.evaluate(() => document.getElementById('screen').hidden ? ''
      : document.getElementById('message').textContent), /^Another copy of the game is using its data in this browser/);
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
