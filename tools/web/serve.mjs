// Serves the web build's folder and prints its address.
//   node tools/web/serve.mjs FOLDER [PORT]      PORT 0 takes any free port; PUSTOSH_WEB_HOST sets the address
import { startServer } from './server.mjs';

const server = await startServer(process.argv[2] ?? 'build-web', Number(process.argv[3] ?? 8080),
                                 process.env.PUSTOSH_WEB_HOST ?? '127.0.0.1');
console.log(server.url);
