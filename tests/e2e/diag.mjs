import * as s from "./support.mjs";
const stack = await s.startStack("diag");
const browser = await s.openBrowser();
const page = browser.page;
try {
  const app = await stack.startApp({ settings: s.pastIntroduction });
  await s.signIn(page, app.url);
  await page.waitForTimeout(25000);
} catch (e) { console.log("ERR", e.message.slice(0,300)); }
await browser.close();
await stack.stop();
process.exit(0);
