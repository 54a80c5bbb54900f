// `make run`'s script: it starts the stand-in server and the app, serves the page, prints how to
// sign in, and stops both on Ctrl-C.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { buildDir, freePort, sourceDir, startProcess, temporaryFolder } from "../support.mjs";

test("the demo starts, serves the page, prints the demo investor and stops on Ctrl-C", async () => {
  const [port, serverPort] = [await freePort(), await freePort()];
  const { child, match } = await startProcess(path.join(sourceDir, "scripts", "run-demo"), [buildDir], /Open +(\S+)[\s\S]*Press Ctrl-C to stop\./,
    { timeoutMs: 60000, env: { PORT: String(port), SERVER_PORT: String(serverPort), RUN_DIR: temporaryFolder("run-demo") } });
  let printed = "";
  child.stdout.on("data", (chunk) => { printed += chunk.toString(); });
  try {
    assert.equal(match[1], `http://127.0.0.1:${port}/`);
    assert.match(match[0], /User ID +demo\.investor/);
    assert.match(match[0], /Server +https:\/\/localhost:\d+/);
    const page = await fetch(match[1]);
    assert.equal(page.status, 200);
  } finally {
    const ended = new Promise((resolve) => child.once("exit", resolve));
    child.kill("SIGINT");
    assert.equal(await ended, 0);
  }
  assert.match(printed, /Stopped the app and the server\./);
});
