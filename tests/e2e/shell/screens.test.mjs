// How the shell's screens look when something goes wrong: the login's field warning, the
// profile error view after a failed fetch, and the floating button leaving for maintenance.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  boxOnScreen, controlServer, openLogin, pastIntroduction, readFixture, screenshotter, shown, startWalk, typeInto, view,
  waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-screens", { app: { settings: pastIntroduction } });

const control = (pathName, body) => controlServer(walk.stack.server, pathName, body);
const floatingButton = (page) => page.locator('#phone [data-identifier="floatingActionButton"]');

function overlaps(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

test("warnings, the profile error view and the floating button under maintenance are laid out", async () => {
  const { page } = walk.browser;
  const shoot = screenshotter(page, "screens");
  await openLogin(page, walk.app.url);

  // A leading blank in the password: its warning sits above "Forgot Password?".
  await typeInto(page, "userNameTextField", investor.userId);
  await typeInto(page, "passwordTextField", " x");
  const warning = shown(page, "Spaces are not allowed");
  await warning.waitFor();
  assert.ok(!overlaps(await boxOnScreen(page, warning), await boxOnScreen(page, view(page, "forgotPasswordButton"))));
  await shoot("login-warning");
  await page.keyboard.press("Backspace");
  await page.keyboard.press("Backspace");
  await page.keyboard.type(investor.password, { delay: 30 });
  await warning.waitFor({ state: "detached" });

  // Signed in; the profile fetch fails once: the error view, with nothing drawn over it.
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await typeInto(page, "optTextField", investor.otp);
  await control("/__control/fail", { fault: "malformed", path: "/api/v1/profile", count: 1 });
  await view(page, "submitButton").click();
  await waitForView(page, "skipButton");
  await view(page, "skipButton").click();
  const title = shown(page, "Something went wrong!");
  await title.waitFor({ timeout: 20000 });
  const welcome = page.locator("#phone").getByText(/^Welcome/).first();
  assert.ok(!overlaps(await boxOnScreen(page, welcome), await boxOnScreen(page, title)));
  const retry = shown(page, "Retry");
  assert.ok((await boxOnScreen(page, retry)).width >= 30, "the whole word");
  await page.waitForTimeout(300); // the toast's fade
  await shoot("profile-error");

  // Retry reaches the tabs and their button; maintenance takes both away.
  await page.locator('#phone [data-type="Button"]').filter({ hasText: "Retry" }).first().click();
  await floatingButton(page).first().waitFor({ state: "visible", timeout: 20000 });
  await control("/__control/maintenance", { on: true, title: "Scheduled maintenance", message: "Back soon." });
  await shown(page, "Back soon.").waitFor();
  await floatingButton(page).first().waitFor({ state: "detached" });
  await shoot("maintenance-without-button");
  await control("/__control/maintenance", { on: false });
});
