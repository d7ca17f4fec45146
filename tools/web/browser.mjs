// Shared by the browser test and the web benchmark: the system's chromium, driven through playwright-core
// (installed from tools/web/package-lock.json; it never downloads a browser), and the build's server.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

export { startServer as serve } from './server.mjs';

// PUSTOSH_CHROMIUM, or the first chromium on PATH; null when there is none.
export function findChromium() {
  const set = process.env.PUSTOSH_CHROMIUM;
  if (set) return existsSync(set) ? set : null;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  return null;
}

// Headless, with a profile of its own and none of chromium's own connections to the outside.
export async function launch(nodeModules, executablePath, profile, options = {}) {
  const { chromium } = await import(pathToFileURL(join(nodeModules, 'playwright-core', 'index.mjs')).href);
  return chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    ...options,
  });
}
