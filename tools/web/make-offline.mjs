// Makes a web build installable and playable offline: node tools/web/make-offline.mjs WEB-DIR
// Writes WEB-DIR/service-worker.js from engine/platform/web/service-worker.js with the list of every
// file the game needs (the page, its script, module and package, the manifest and icons, the music
// beside the package) and a version made of their contents, so any change to any of them is a new build.
// A sound's WAV file beside its Ogg Vorbis one is only for browsers that cannot decode that: it is not
// kept, and such a browser fetches it from the server.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node make-offline.mjs WEB-DIR');
  process.exit(1);
}
const template = join(dirname(fileURLToPath(import.meta.url)), '../../engine/platform/web/service-worker.js');

function walk(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
}

const files = ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest']
  .concat(walk(join(webDir, 'icons')).map((path) => relative(webDir, path)))
  .concat(walk(join(webDir, 'assets')).filter((path) => !(path.endsWith('.wav') &&
    existsSync(path.replace(/\.wav$/, '.ogg')))).map((path) => relative(webDir, path)))
  .map((path) => path.split(sep).join('/'))
  .sort();
const hash = createHash('sha256');
for (const file of files) hash.update(file).update('\0').update(readFileSync(join(webDir, file)));
const version = hash.digest('hex').slice(0, 16);
// As the game asks for them: each part of a path percent-encoded (the music has Russian names).
const urls = ['./'].concat(files.map((file) => file.split('/').map(encodeURIComponent).join('/')));
writeFileSync(join(webDir, 'service-worker.js'), readFileSync(template, 'utf8')
  .replace('@VERSION@', version).replace('@FILES@', JSON.stringify(urls)));
console.log(`make-offline: ${files.length} files, version ${version}`);
