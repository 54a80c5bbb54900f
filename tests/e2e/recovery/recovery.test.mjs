// The demo investor forgets the password: user ID and PAN, the demo OTP, a new password typed
// twice, the success page; then signs in with the new password. The server is this test's own,
// since the reset changes its user store.
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import {
  openBrowser, screenshotter, sourceDir, startApp, startServer, stopProcess, temporaryFolder, typeInto, view, waitForDrawn,
  waitForView, writeAppConfig,
} from "../support.mjs";

const investor = JSON.parse(fs.readFileSync(path.join(sourceDir, "server", "fixtures", "investor.json"), "utf8"));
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
  const dataDir = path.join(folder, "app");
  fs.mkdirSync(dataDir, { mode: 0o700 });
  fs.writeFileSync(path.join(dataDir, "UserDefaults.json"), JSON.stringify({ OnBoarding: "OnBoardingCompleted" }), { mode: 0o600 });
  const app = await startApp({ config, dataDir });
  stack = { folder, server, app };
});

after(async () => {
  if (browser) await browser.close();
  if (stack) {
    await stopProcess(stack.app && stack.app.child);
    await stopProcess(stack.server && stack.server.child);
    fs.rmSync(stack.folder, { recursive: true, force: true });
  }
});

const tapBeside = (page, name) => view(page, name).click({ force: true });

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
  await view(page, "submitButton").click();

  await waitForView(page, "enterOtpTextField");
  await typeInto(page, "enterOtpTextField", investor.otp);
  await tapBeside(page, "otpInfoLabel");
  await shoot("otp");
  await view(page, "submitButton").click();

  await waitForView(page, "confirmPasswordTextField");
  await typeInto(page, "passwordTextField", newPassword);
  await typeInto(page, "confirmPasswordTextField", newPassword);
  await tapBeside(page, "titleLabel");
  await shoot("new-password");
  await view(page, "resetPasswordButton").click();

  await waitForView(page, "proceedToLoginButton");
  await shoot("success");
  await view(page, "proceedToLoginButton").click();

  await waitForView(page, "userNameTextField");
  await typeInto(page, "userNameTextField", investor.userId);
  await typeInto(page, "passwordTextField", newPassword);
  await view(page, "loginButton").click();
  await waitForView(page, "optTextField");
  await shoot("signed-in-otp");
});
