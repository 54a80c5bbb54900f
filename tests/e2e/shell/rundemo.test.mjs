// `make run`'s script: it starts the stand-in server and the app, serves the page, prints how to
// sign in and where its logs are, and stops both on Ctrl-C.
import assert from "node:assert/strict";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import { buildDir, freePort, sourceDir, startProcess, temporaryFolder } from "../support.mjs";

// The logs are named as the person who started the demo finds them: relative to the folder it was
// started from when they lie under it, else by their whole path.
const starts = [
  { name: "a run folder elsewhere", from: sourceDir, logs: (run) => run },
  { name: "a run folder under the one it was started from", from: os.tmpdir(), logs: (run) => path.basename(run) },
];

for (const { name, from, logs } of starts) {
  test(`the demo starts, serves the page, prints the demo investor and its logs, and stops on Ctrl-C (${name})`, async () => {
    const [port, serverPort] = [await freePort(), await freePort()];
    const run = temporaryFolder("run-demo");
    // Started as a terminal starts it, so that Ctrl-C reaches its whole process group.
    const { child, match } = await startProcess(path.join(sourceDir, "scripts", "run-demo"), [buildDir], /Open +(\S+)[\s\S]*Press Ctrl-C to stop\./,
      { timeoutMs: 60000, cwd: from, detached: true, env: { PORT: String(port), SERVER_PORT: String(serverPort), RUN_DIR: run } });
    let printed = "";
    child.stdout.on("data", (chunk) => { printed += chunk.toString(); });
    child.stderr.on("data", (chunk) => { printed += chunk.toString(); });
    try {
      assert.equal(match[1], `http://127.0.0.1:${port}/`);
      assert.match(match[0], /User ID +demo\.investor/);
      assert.match(match[0], /Server +https:\/\/localhost:\d+/);
      assert.ok(match[0].includes(`(log: ${logs(run)}/server.log; app log: ${logs(run)}/app.log)`), match[0]);
      for (const log of ["server.log", "app.log"]) assert.ok(fs.statSync(path.join(run, log)).size > 0, `${log} is written`);
      const page = await fetch(match[1]);
      assert.equal(page.status, 200);
    } finally {
      const ended = new Promise((resolve) => child.once("exit", resolve));
      process.kill(-child.pid, "SIGINT");
      assert.equal(await ended, 0);
    }
    assert.doesNotMatch(printed, /ended by itself/);
    assert.match(printed, /Stopped the app and the server\./);
    await assert.rejects(fetch(match[1]), "the app is stopped");
  });
}

// Whether a process takes connections on the loopback `port`.
function listening(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => { socket.destroy(); resolve(true); });
    socket.on("error", () => resolve(false));
  });
}

// The app's process on `port`, as /proc lists it.
function appProcess(port) {
  for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    const args = (() => { try { return fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0"); } catch { return []; } })();
    if (args[0]?.endsWith("plenwick-investors") && args.includes("--port") && args[args.indexOf("--port") + 1] === String(port)) return Number(pid);
  }
  return null;
}

test("the demo tells when the app ends by itself, stops the server and fails", async () => {
  const [port, serverPort] = [await freePort(), await freePort()];
  const run = temporaryFolder("run-demo");
  const { child } = await startProcess(path.join(sourceDir, "scripts", "run-demo"), [buildDir], /Press Ctrl-C to stop\./,
    { timeoutMs: 60000, detached: true, env: { PORT: String(port), SERVER_PORT: String(serverPort), RUN_DIR: run } });
  let printed = "";
  child.stderr.on("data", (chunk) => { printed += chunk.toString(); });
  const ended = new Promise((resolve) => child.once("exit", resolve));
  const app = appProcess(port);
  assert.ok(app, "the app runs");
  assert.equal(await listening(serverPort), true, "the server runs");
  process.kill(app, "SIGTERM");
  assert.equal(await ended, 1);
  assert.ok(printed.includes(`run-demo: a process ended by itself; see ${run}/server.log and ${run}/app.log`), printed);
  assert.equal(await listening(serverPort), false, "the server is stopped");
});

