// The demo investor forgets the password: user ID and PAN, the demo OTP, a new password typed
// twice, the success page; then signs in with the new password. Locked by the server, the
// investor then unlocks the user ID with the registered e-mail and the demo OTP. The server is
// this file's own, since the walks change its user store.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  boxOnScreen, controlServer, doubleClick, openBrowser, screenshotter, serverLog, shown, sourceDir, startApp, startServer, stopProcess,
  temporaryFolder, toastFits, typeInto, view, waitForDrawn, waitForView, writeAppConfig,
} from "../support.mjs";

const investor = JSON.parse(fs.readFileSync(path.join(sourceDir, "server", "fixtures", "investor.json"), "utf8"));
const recovery = JSON.parse(fs.readFileSync(path.join(sourceDir, "server", "fixtures", "recovery.json"), "utf8"));
const newPassword = "Abcd@123";

let browser;
let stack;

before(async () => {
  browser = await openBrowser();
  const folder = temporaryFolder("pw-e2e-recovery");
  const serverData = path.join(folder, "server");
  fs.mkdirSync(serverData);
  const server = await startServer(serverData);
  const config = writeAppConfig(folder, server.port, serverData);
  const app = await startApp({ config, dataDir: appDataDir(folder, "app") });
  stack = { folder, server, app, config };
});

// A device past the introduction.
function appDataDir(folder, name) {
  const dataDir = path.join(folder, name);
  fs.mkdirSync(dataDir, { mode: 0o700 });
  fs.writeFileSync(path.join(dataDir, "UserDefaults.json"), JSON.stringify({ OnBoarding: "OnBoardingCompleted" }), { mode: 0o600 });
  return dataDir;
}

after(async () => {
  if (browser) await browser.close();
  if (stack) {
    await stopProcess(stack.app && stack.app.child);
    await stopProcess(stack.server && stack.server.child);
    fs.rmSync(stack.folder, { recursive: true, force: true });
  }
});

const tapBeside = (page, name) => view(page, name).click({ force: true });

// A person double-clicks each button that sends: each request goes once.
async function sentOnce(since) {
  const counts = {};
  for (const entry of (await serverLog(stack.server)).slice(since)) counts[entry.path] = (counts[entry.path] || 0) + 1;
  for (const [route, count] of Object.entries(counts)) assert.equal(count, 1, `${route} sent ${count} times`);
}

// Types into a field that may still hold what was typed before.
async function retype(page, name, text) {
  const input = view(page, name).locator("input");
  const before = (await input.inputValue()).length;
  await input.click();
  for (let i = 0; i < before; i++) await page.keyboard.press("Backspace");
  await page.waitForFunction((field) => document.querySelector(`[data-name="${field}"] input`)?.value === "", name);
  await typeInto(page, name, text);
}

test("the demo investor resets the password from the login screen and signs in with the new one", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "recovery");
  await page.goto(stack.app.url);
  await waitForDrawn(page, 1);
  await waitForView(page, "loginButton");
  await view(page, "loginButton").click();
  await waitForView(page, "forgotPasswordButton");
  await view(page, "forgotPasswordButton").click();

  await waitForView(page, "userIdTextField");
  await typeInto(page, "userIdTextField", investor.userId);
  await typeInto(page, "panTextField", investor.pan);
  await tapBeside(page, "titleLabel");
  await shoot("forgot-password");
  const start = (await serverLog(stack.server)).length;
  await doubleClick(page, view(page, "submitButton"));

  await waitForView(page, "enterOtpTextField");
  await typeInto(page, "enterOtpTextField", investor.otp);
  await tapBeside(page, "otpInfoLabel");
  await shoot("otp");
  await doubleClick(page, view(page, "submitButton"));

  // A password too short warns, and Confirm Password stays where it was.
  await waitForView(page, "confirmPasswordTextField");
  const confirmBelow = async () => (await boxOnScreen(page, view(page, "confirmPasswordTextField"))).y
    - (await boxOnScreen(page, view(page, "passwordTextField"))).y;
  const calm = await confirmBelow();
  await typeInto(page, "passwordTextField", "Abc");
  await shown(page, "Minimum Length of Password should be 8").waitFor();
  assert.equal(await confirmBelow(), calm, "Confirm Password moved as the password's rule showed");
  await shoot("new-password-too-short");
  await retype(page, "passwordTextField", newPassword);
  assert.equal(await confirmBelow(), calm, "Confirm Password moved as the password's rule cleared");
  await typeInto(page, "confirmPasswordTextField", newPassword);
  await tapBeside(page, "titleLabel");
  await shoot("new-password");
  await doubleClick(page, view(page, "resetPasswordButton"));

  await waitForView(page, "proceedToLoginButton");
  await shoot("success");
  await sentOnce(start);
  await view(page, "proceedToLoginButton").click();

  await waitForView(page, "userNameTextField");
  await typeInto(page, "userNameTextField", investor.userId);
  await typeInto(page, "passwordTextField", newPassword);
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await shoot("signed-in-otp");
});

// Runs after the reset above: the investor's password is the new one.
test("a locked investor unlocks the user ID with the e-mail and the demo OTP, and signs in again", async () => {
  const { page } = browser;
  const shoot = screenshotter(page, "recovery-unlock");
  // A fresh app: the walk above ends at the sign-in OTP.
  await stopProcess(stack.app.child);
  stack.app = await startApp({ config: stack.config, dataDir: appDataDir(stack.folder, "app-unlock") });
  await controlServer(stack.server, "/__control/lock", { userId: investor.userId });

  await page.goto(stack.app.url);
  await waitForDrawn(page, 1);
  await waitForView(page, "loginButton");
  await view(page, "loginButton").click();
  await waitForView(page, "userNameTextField");
  await typeInto(page, "userNameTextField", investor.userId);
  await typeInto(page, "passwordTextField", newPassword);
  await view(page, "loginButton").click();
  await shown(page, "Your user ID is locked. Please unlock it to continue.").waitFor();
  await shoot("locked");

  await view(page, "unlockIdButton").click();
  await waitForView(page, "emailTextField");
  await typeInto(page, "userIdTextField", investor.userId);
  await typeInto(page, "emailTextField", investor.email);
  await tapBeside(page, "titleLabel");
  await shoot("unlock");
  const start = (await serverLog(stack.server)).length;
  await doubleClick(page, view(page, "submitButton"));

  await waitForView(page, "enterOtpTextField");
  await typeInto(page, "enterOtpTextField", investor.otp);
  await tapBeside(page, "otpInfoLabel");
  await doubleClick(page, view(page, "submitButton"));
  await shown(page, "User ID has been unlocked").waitFor();
  await shoot("unlocked");
  await sentOnce(start);

  await waitForView(page, "userNameTextField");
  await retype(page, "userNameTextField", investor.userId);
  await retype(page, "passwordTextField", newPassword);
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await shoot("signed-in-otp");
});

// An address no folio is registered with: the page says so and what to do, whole, on both phones.
test("Forgot Folio with an address no folio is registered with says what to do", async () => {
  const { page } = browser;
  for (const screen of ["375x812", "320x568"]) {
    const shoot = screenshotter(page, `recovery-folio-${screen}`);
    await stopProcess(stack.app.child);
    stack.app = await startApp({ config: stack.config, dataDir: appDataDir(stack.folder, `app-folio-${screen}`), screen });
    await page.goto(stack.app.url);
    await waitForDrawn(page, 1);
    await waitForView(page, "loginButton");
    await view(page, "loginButton").click();
    await waitForView(page, "forgotFolioButton");
    await view(page, "forgotFolioButton").click();
    await waitForView(page, "emailTextField");
    await typeInto(page, "emailTextField", "nobody@example.com");
    await tapBeside(page, "infoLabel");
    await view(page, "submitButton").click();
    await toastFits(page, recovery.folioNotFoundMessage);
    await shoot("unknown-address");
  }
});
