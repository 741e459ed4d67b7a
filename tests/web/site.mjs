// The local server of the built site and Debian's headless Chromium, shared by the browser tests and
// the frame-time measurement (bench/web/frame-times.mjs).
import { execFileSync, spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.DUPLORA_WEB_SITE || path.join(root, 'build/web/site');

// Serves the site on a free port: the server and the address it prints.
export async function serveSite() {
  const server = spawn('python3', [path.join(root, 'scripts/web-server'), site, '127.0.0.1', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const base = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /https?:\/\/\S+\//.exec(String(data));
      if (found) {
        resolve(found[0]);
      }
    });
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
  });
  return { server, base };
}

// Chromium without a GPU, quiet on the network.
export function launchChromium() {
  const executablePath = process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--disable-gpu'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  return chromium.launch({ executablePath, args });
}
