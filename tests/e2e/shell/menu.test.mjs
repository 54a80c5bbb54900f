// The side menu's pages on a tall and a small phone: the learning list, About Us, Help & Support,
// the FAQs and the share sheet, each photographed (and so checked to fit) as the demo investor
// opens it; before signing in, the landing screen's mail composer and live chat the same.
import { test } from "node:test";
import { inSight, pastIntroduction, screenshotter, signIn, startWalk, view, waitForDrawn, waitForView } from "../support.mjs";

const walk = startWalk("pw-e2e-menu");

const rows = (page) => page.locator('#phone [data-type="TableViewCell"]');

async function openFromMenu(page, title) {
  await view(page, "menuButton").click();
  await page.waitForTimeout(400); // the menu's slide-in
  await rows(page).filter({ hasText: new RegExp(`^\\s*${title}\\s*$`) }).first().click();
  await page.waitForTimeout(600); // the menu's slide-out and the push
}

async function back(page) {
  await view(page, "backButton").click();
  await waitForView(page, "menuButton");
}

for (const screen of ["375x812", "320x568"]) {
  test(`the side menu's pages fit a ${screen} phone`, async () => {
    const { page } = walk.browser;
    const app = await walk.stack.startApp({ name: `menu-${screen}`, settings: pastIntroduction, screen });
    const shoot = screenshotter(page, `menu-${screen}`);
    const [width, height] = screen.split("x").map(Number);
    // A platform sheet lays its rows out across the phone it is shown on.
    const sheetFits = async (sheet, part) => {
      await waitForView(page, sheet);
      for (const title of [part === "mailAction" ? "Send" : "Copy", "Cancel"])
        await inSight(page, { width, height }, page.locator(`#phone [data-name="${part}"]`).filter({ hasText: title }).first());
    };

    await page.goto(app.url);
    await waitForDrawn(page, 1);
    await view(page, "emailViewOutlet").click();
    await sheetFits("mailComposer", "mailAction");
    await shoot("mail-composer");
    await page.locator('#phone [data-name="mailAction"]').filter({ hasText: "Cancel" }).first().click();
    // Live chat opens its page from the stand-in server, not a broken one.
    await view(page, "chatViewOutlet").click();
    const chat = view(page, "myWebView").frameLocator("iframe");
    await chat.locator("h2", { hasText: "Live Chat" }).waitFor({ timeout: 15000 });
    await inSight(page, { width, height }, "backButton");
    await shoot("live-chat");
    await view(page, "backButton").click();
    await waitForView(page, "emailViewOutlet");

    await signIn(page, app.url);
    await waitForView(page, "holdingsTile", 20000);

    await openFromMenu(page, "Learn");
    await rows(page).first().waitFor();
    await shoot("learn");
    await back(page);
    for (const [title, step] of [["About Us", "about-us"], ["Help & Support", "help"], ["FAQs", "faqs"]]) {
      await openFromMenu(page, title);
      await waitForView(page, "backButton");
      await page.waitForTimeout(500); // the page's loading
      await shoot(step);
      await back(page);
    }
    await openFromMenu(page, "Share App");
    await sheetFits("shareSheet", "shareAction");
    await shoot("share-sheet");
    await page.locator('#phone [data-name="shareAction"]').filter({ hasText: "Cancel" }).first().click();
  });
}
