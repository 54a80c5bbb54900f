// The operators' maintenance switch, seen in the browser: the stand-in server's control endpoint
// takes the running app out of service and back, over the realtime database's event stream.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  controlServer, pastIntroduction, screenshotter, shown, startWalk, waitForDrawn,
} from "../support.mjs";

// A device past the introduction, signed out and without a PIN: the landing screen.
const walk = startWalk("pw-e2e-maintenance", { app: { settings: { ...pastIntroduction, AppState: "loggedOut" } } });

const control = (pathName, body) => controlServer(walk.stack.server, pathName, body);

test("maintenance replaces the screen with the operator's texts and clearing it brings the login back", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "maintenance");
  await page.goto(walk.app.url);
  await waitForDrawn(page, 1);
  await shown(page, "Login").waitFor();
  await shoot("landing");

  const title = "Scheduled maintenance";
  const message = "We are upgrading our systems. Please check back after 6 PM.";
  await control("/__control/maintenance", { on: true, title, message });
  await shown(page, title).waitFor();
  await shown(page, message).waitFor();
  assert.equal(await shown(page, "Login").count(), 0, "nothing of the landing screen is left");
  const screen = await (await fetch(new URL("/api/screen", walk.app.url))).json();
  assert.equal(screen.visibleController, "MaintenanceViewController");
  await shoot("maintenance");

  await control("/__control/maintenance", { on: false });
  await shown(page, "Login").waitFor();
  assert.equal(await shown(page, title).count(), 0);
  await shoot("back-in-service");
});
