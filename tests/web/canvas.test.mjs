// The page's canvas against the native game's headless frame: the same script on the same seed and
// fixed step, at the same size in device pixels, with the site's own pack and fonts, must draw the
// same picture within 2 levels a channel (the text shaped alike, the pictures decoded alike, the dpi
// passed alike). Both frames are left in build/web/canvas/ to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { exitCode, LANDSCAPE, open, root, site, startBrowser } from './support.mjs';

const SEED = 11;
const FIXED_DT = '0.0166667';
const SCRIPT = 'web_still_frame.script';
const out = path.join(root, 'build/web/canvas');

// The native game: DUPLORA_NATIVE, else the sanitized build CI makes, else the debug build.
const native = [process.env.DUPLORA_NATIVE, 'build/asan/app/duplora', 'build/debug/app/duplora']
  .filter(Boolean).map((file) => path.resolve(root, file)).find((file) => fs.existsSync(file));

let session;

before(async () => {
  session = await startBrowser();
});

after(async () => {
  await session?.stop();
});

test('the page draws the frame the native game draws headless', async () => {
  assert.ok(native, 'a native build of the game (DUPLORA_NATIVE, build/asan or build/debug)');
  const { width, height } = LANDSCAPE.viewport;
  const ratio = LANDSCAPE.deviceScaleFactor;
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(path.join(out, 'data'), { recursive: true });
  const nativeShot = path.join(out, 'native.png');
  execFileSync(native, ['--headless', '--fixed-dt', FIXED_DT, '--seed', String(SEED), '--platform', 'other',
    '--window', `${width * ratio}x${height * ratio}`, '--dpi', String(160 * ratio),
    '--assets', path.join(site, 'pack'), '--font', path.join(site, 'fonts/DejaVuSans.ttf'),
    '--display-font', path.join(site, 'fonts/Comfortaa-Bold.ttf'), '--data-dir', path.join(out, 'data'),
    '--script', path.join(root, 'tests/web/scripts', SCRIPT), '--screenshot', nativeShot], { stdio: 'inherit' });

  const context = await session.browser.newContext(LANDSCAPE);
  const { page, errors } = await open(context, session.base, `script=${SCRIPT}&seed=${SEED}&fixed-dt=${FIXED_DT}`);
  assert.equal(await exitCode(page), 0, 'the script ran in the page');
  const nativePng = `data:image/png;base64,${fs.readFileSync(nativeShot).toString('base64')}`;
  const result = await page.evaluate(async (png) => {
    const canvas = document.getElementById('canvas');
    const image = new Image();
    image.src = png;
    await image.decode();
    const drawn = document.createElement('canvas');
    drawn.width = image.width;
    drawn.height = image.height;
    const context2d = drawn.getContext('2d');
    context2d.drawImage(image, 0, 0);
    const expected = context2d.getImageData(0, 0, image.width, image.height).data;
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let worst = 0;
    let over = 0;
    const box = [Infinity, Infinity, -1, -1];
    if (canvas.width === image.width && canvas.height === image.height) {
      for (let i = 0; i < shown.length; i += 4) {
        let pixel = 0;
        for (let c = 0; c < 3; ++c) {
          pixel = Math.max(pixel, Math.abs(shown[i + c] - expected[i + c]));
        }
        worst = Math.max(worst, pixel);
        if (pixel > 2) {
          ++over;
          const x = (i / 4) % canvas.width;
          const y = Math.floor(i / 4 / canvas.width);
          box[0] = Math.min(box[0], x);
          box[1] = Math.min(box[1], y);
          box[2] = Math.max(box[2], x);
          box[3] = Math.max(box[3], y);
        }
      }
    }
    return { size: [canvas.width, canvas.height], nativeSize: [image.width, image.height], worst, over, box,
      png: canvas.toDataURL('image/png') };
  }, nativePng);
  fs.writeFileSync(path.join(out, 'web.png'), Buffer.from(result.png.split(',')[1], 'base64'));
  assert.deepEqual(result.size, result.nativeSize, 'the canvas is as large as the native frame');
  assert.equal(result.over, 0, `${result.over} pixels differ by more than 2 levels (at most ${result.worst}), ` +
    `within x ${result.box[0]}-${result.box[2]}, y ${result.box[1]}-${result.box[3]}; see ${out}`);
  assert.deepEqual(errors, []);
  await context.close();
});
