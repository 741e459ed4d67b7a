// What the browser tests share beside the server and the browser (site.mjs): phone emulation, one
// server and browser a test file, and a page of the game that keeps what it logs as an error.
import { launchChromium, root, serveSite, site } from './site.mjs';

export { root, site };
export const LANDSCAPE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
export const UPRIGHT = { ...LANDSCAPE, viewport: { width: 390, height: 844 } };

// The server and the browser of one test file; `stop` ends both.
export async function startBrowser() {
  const { server, base } = await serveSite();
  const browser = await launchChromium();
  return {
    base,
    browser,
    async stop() {
      await browser.close();
      server.kill();
    },
  };
}

// A page of the game at `base` with the address's query, with every console error and uncaught
// exception it shows kept in `errors`. `beforeLoad`, when given, runs in the page before its scripts.
export async function open(context, base, query, beforeLoad) {
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  page.on('pageerror', (error) => errors.push(error.message));
  if (beforeLoad) {
    await page.addInitScript(beforeLoad);
  }
  await page.goto(`${base}?${query}`);
  return { page, errors };
}

// The game's exit code once its run has ended.
export async function exitCode(page, timeout = 120000) {
  await page.waitForFunction(() => window.duplora && window.duplora.exitCode !== null, null, { timeout, polling: 100 });
  return page.evaluate(() => window.duplora.exitCode);
}
