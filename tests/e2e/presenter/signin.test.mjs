// A person signs in as the demo investor in the browser, both ways, against the stand-in
// server, on a tall and a small phone: password and OTP, then a PIN, and the PIN with its OTP
// when the app opens again; login OTP and PAN, then Skip.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import {
  pastIntroduction, readFixture, screenshotter, startApp, startWalk, stopProcess, view, waitForDrawn, waitForView,
} from "../support.mjs";

const investor = readFixture("investor");

const walk = startWalk("pw-e2e-signin");

// A fresh install that has seen the introduction: it opens signed out, on the landing screen.
const startSignedOutApp = (name, screen) => walk.stack.startApp({ name, settings: pastIntroduction, screen });

function settings(app) {
  return JSON.parse(fs.readFileSync(path.join(app.dataDir, "UserDefaults.json"), "utf8"));
}

// The screens are told apart by a view of their own: the drawer at the window's root shows
// the signed-out stack's top screen.
async function waitForGone(page, name, timeout = 15000) {
  await view(page, name).waitFor({ state: "detached", timeout });
}

// Clicks a field and types into it, key by key as a person would.
async function typeInto(page, name, text) {
  await view(page, name).locator("input").click();
  await page.waitForFunction((field) => document.activeElement?.dataset?.field
    && document.activeElement.closest(`[data-name="${field}"]`), name);
  await page.keyboard.type(text, { delay: 30 });
  await page.waitForFunction(([field, value]) => document.querySelector(`[data-name="${field}"] input`)?.value.length === value.length,
    [name, text]);
}

async function openLogin(page, app) {
  await page.goto(app.url);
  await waitForDrawn(page, 1);
  // The landing screen's way to the login screen: its "loginButton", or a control titled Login.
  const byName = view(page, "loginButton");
  const byTitle = page.locator("#phone").getByText(/^log ?in$/i).first();
  await byName.or(byTitle).first().waitFor({ state: "visible", timeout: 15000 });
  await ((await byName.isVisible()) ? byName : byTitle).click();
  await waitForView(page, "userNameTextField");
}

const boxes = ["firstPinTextField", "secondPinTextField", "thirdPinTextField", "fourthPinTextField"];

// Clicks the first PIN box and types the digits at 20 ms a key, all four boxes filled.
async function typePin(page, digits) {
  await view(page, boxes[0]).locator("input").click();
  await page.keyboard.type(digits, { delay: 20 });
  await page.waitForFunction((names) => names.every((name) => document.querySelector(`[data-name="${name}"] input`)?.value.length === 1),
    boxes);
}

for (const screen of ["375x812", "320x568"]) {
  test(`password and OTP, then a four-digit PIN, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `signin-password-${screen}`);
    const app = await startSignedOutApp(`app-password-${screen}`, screen);
    await openLogin(page, app);

    await typeInto(page, "userNameTextField", investor.userId);
    await typeInto(page, "passwordTextField", investor.password);
    await shoot("login");
    await view(page, "loginButton").click();
    await waitForView(page, "optTextField");
    await assert.doesNotReject(view(page, "otpTimerLabel").getByText(/Enable Resend OTP in \d+s/).waitFor());

    await typeInto(page, "optTextField", investor.otp);
    await shoot("otp");
    await view(page, "submitButton").click();
    await waitForView(page, "firstPinTextField");

    // Each digit moves the editing to the next box, however briskly the digits come.
    await typePin(page, "4826");
    await shoot("pin");
    await view(page, "submitButton").click();
    await waitForGone(page, "firstPinTextField");
    await shoot("signed-in");

    const stored = settings(app);
    assert.equal(stored.PinState, true);
    assert.equal(stored.AppState, "sessionActive");
    assert.equal(stored.token_type, "bearer");

    // Opened again, the app asks for the PIN, and after it for an OTP.
    await stopProcess(app.child);
    const again = await startApp({ config: walk.stack.config, dataDir: app.dataDir, screen });
    walk.stack.apps.push(again);
    await page.goto(again.url);
    await waitForDrawn(page, 1);
    await waitForView(page, "firstPinTextField", 15000);
    await shoot("pin-check");
    // The fourth digit checks it at once: the boxes go, for the OTP.
    await view(page, boxes[0]).locator("input").click();
    await page.keyboard.type("4826", { delay: 20 });
    await waitForGone(page, "firstPinTextField", 20000);
    await waitForView(page, "optTextField", 15000);
    await shoot("pin-check-otp");
  });

  test(`login OTP and PAN, then Skip, on a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const shoot = screenshotter(page, `signin-otp-${screen}`);
    const app = await startSignedOutApp(`app-otp-${screen}`, screen);
    await openLogin(page, app);

    await typeInto(page, "userNameTextField", investor.userId);
    await view(page, "loginOptionButton").click();
    await assert.doesNotReject(view(page, "loginOptionButton").getByText("Login With Password").waitFor());
    await view(page, "sendOtpButton").click();
    await assert.doesNotReject(view(page, "sendOtpButton").getByText("Resend OTP").waitFor());
    // The OTP field opens once the server has sent the OTP.
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="passwordTextField"]'));
    await page.keyboard.type(investor.otp, { delay: 30 });
    await page.waitForFunction((value) => document.querySelector('[data-name="passwordTextField"] input')?.value.length === value.length,
      investor.otp);
    await shoot("login-otp");
    await view(page, "loginButton").click();
    await waitForView(page, "investerPanTxtField");

    await typeInto(page, "investerPanTxtField", investor.pan);
    await shoot("pan");
    await view(page, "verifyBtnOutlet").click();
    await waitForView(page, "firstPinTextField");
    await view(page, "skipButton").click();
    await waitForGone(page, "firstPinTextField");
    await shoot("signed-in");

    const stored = settings(app);
    assert.equal(stored.PinState, undefined);
    assert.equal(stored.AppState, "sessionActive");
    assert.equal(stored.token_type, "bearer");
  });
}
