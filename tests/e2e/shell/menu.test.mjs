// The side menu's pages on a tall and a small phone: the learning list, About Us, Help & Support,
// the FAQs and the share sheet (copied and cancelled), each photographed (and so checked to fit)
// as the demo investor opens it; before signing in, the landing screen's mail composer (a subject
// typed after a tap on its caption, a body written and sent; recipients typed after the filled
// one, behind the composer's separators, and sent; an address that is none refused in words,
// mended at its end and sent; one cancelled), live chat and the share sheet's copy the same. The
// copy's notice stands where a toast stands.
import assert from "node:assert/strict";
import { test } from "node:test";
import { boxOnScreen, inSight, pastIntroduction, screenshotter, shown, signIn, startWalk, toastFits, view, waitForDrawn, waitForView } from "../support.mjs";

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

    const action = (part, title) => page.locator(`#phone [data-name="${part}"]`).filter({ hasText: title }).first();
    const gone = (sheet) => view(page, sheet).waitFor({ state: "detached" });
    await walk.browser.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: app.url });

    await page.goto(app.url);
    await waitForDrawn(page, 1);
    // The composer rises over the landing screen; the investor writes a body and sends it.
    await view(page, "emailViewOutlet").click();
    await sheetFits("mailComposer", "mailAction");
    await inSight(page, { width, height }, "mailTo", "mailSubject", "mailBody");
    await shoot("mail-composer");
    // A tap on the Subject caption puts the caret in the subject, and what is typed then lands there,
    // the keys pressed before the caret is drawn too.
    await shown(page, "Subject:").click();
    await page.keyboard.type("My SIP", { delay: 25 });
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="mailSubject"]'));
    await page.waitForFunction(() => document.querySelector('#phone [data-name="mailSubject"] input')?.value === "My SIP");
    await shown(page, "My SIP").waitFor(); // the sheet's title
    await shoot("mail-subject-typed");
    const words = "Please call me after 6 pm about my SIP.";
    await view(page, "mailBody").locator("textarea").click();
    await page.keyboard.type(words, { delay: 25 });
    await page.waitForFunction((text) => document.querySelector('#phone [data-name="mailBody"] textarea')?.value === text, words);
    // With the keyboard up, its bar leaves the body's first lines in sight.
    const body = await boxOnScreen(page, view(page, "mailBody"));
    const bar = await boxOnScreen(page, page.locator("#keyboard .autotoolbar"));
    assert.ok(bar && body.y + 60 <= bar.y, `the keyboard's bar at ${bar?.y} covers the body at ${body.y}`);
    await shoot("mail-body-typed");
    await action("mailAction", "Send").click();
    await gone("mailComposer");
    // What is typed after the filled recipient is another, behind the separator the composer writes.
    const toValue = () => page.locator('#phone [data-name="mailTo"] input').inputValue();
    const toReads = (text) => page.waitForFunction((value) => document.querySelector('#phone [data-name="mailTo"] input')?.value === value, text);
    await view(page, "emailViewOutlet").click();
    await waitForView(page, "mailTo");
    const filled = await toValue();
    await shown(page, "To:").click();
    await page.keyboard.type("me@example.com", { delay: 25 });
    await toReads(`${filled}, me@example.com`);
    // A separator typed with no blank, or a semicolon, is written as the composer's own ", ".
    await page.keyboard.type(",x@y.example;", { delay: 25 });
    await toReads(`${filled}, me@example.com, x@y.example, `);
    await shoot("mail-to-typed");
    await action("mailAction", "Send").click();
    await gone("mailComposer");
    // Send names what is no address under To, in sight over the keyboard's place, and the composer
    // stays with what was typed, the caret in To.
    await view(page, "emailViewOutlet").click();
    await waitForView(page, "mailTo");
    await shown(page, "To:").click();
    await page.keyboard.type("me@example", { delay: 25 });
    await toReads(`${filled}, me@example`);
    await action("mailAction", "Send").click();
    await shown(page, "“me@example” is not a valid e-mail address.").waitFor();
    await inSight(page, { width, height }, "mailToWarning", "mailTo", "mailSubject");
    const warning = await boxOnScreen(page, view(page, "mailToWarning"));
    const keyboardBar = await boxOnScreen(page, page.locator("#keyboard .autotoolbar"));
    assert.ok(!keyboardBar || warning.y + warning.height <= keyboardBar.y, `the keyboard's bar at ${keyboardBar?.y} covers the words at ${warning.y}`);
    assert.equal(await toValue(), `${filled}, me@example`);
    await page.waitForFunction(() => document.activeElement?.closest('[data-name="mailTo"]'));
    await shoot("mail-to-refused");
    // The refused address is still being typed: what is typed at its end mends it, and it is sent.
    await page.keyboard.type(".com", { delay: 25 });
    await toReads(`${filled}, me@example.com`);
    await view(page, "mailToWarning").waitFor({ state: "hidden" });
    await shoot("mail-to-mended");
    await action("mailAction", "Send").click();
    await gone("mailComposer");
    await view(page, "emailViewOutlet").click();
    await waitForView(page, "mailTo");
    await action("mailAction", "Cancel").click();
    await gone("mailComposer");
    // Live chat opens its page from the stand-in server, not a broken one.
    await view(page, "chatViewOutlet").click();
    const chat = view(page, "myWebView").frameLocator("iframe");
    await chat.locator("h2", { hasText: "Live Chat" }).waitFor({ timeout: 15000 });
    await inSight(page, { width, height }, "backButton");
    await shoot("live-chat");
    await view(page, "backButton").click();
    await waitForView(page, "emailViewOutlet");
    // Copied over the landing screen: near the foot, clear of what stands there.
    await openFromMenu(page, "Share App");
    await sheetFits("shareSheet", "shareAction");
    await action("shareAction", "Copy").click();
    await gone("shareSheet");
    await toastFits(page, "Copied");
    await shoot("landing-copied", { fit: false });
    await shown(page, "Copied").waitFor({ state: "detached" });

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
    // The share sheet stands at the foot over the dimmed home screen, its link wrapped in its card.
    await openFromMenu(page, "Share App");
    await sheetFits("shareSheet", "shareAction");
    await inSight(page, { width, height }, "shareCard");
    const items = page.locator('#phone [data-name="shareItem"] .text > span');
    assert.equal(await items.count(), 2);
    for (const overflow of await items.evaluateAll((spans) => spans.map((span) => span.scrollWidth - span.clientWidth)))
      assert.ok(overflow <= 1, `a shared item runs ${overflow} px past its room`);
    await shoot("share-sheet");
    await action("shareAction", "Copy").click();
    await gone("shareSheet");
    await toastFits(page, "Copied");
    await shoot("share-copied", { fit: false });
    assert.match(await page.evaluate(() => navigator.clipboard.readText()), /^Check out the app\nhttps:\/\//);
    await openFromMenu(page, "Share App");
    await waitForView(page, "shareSheet");
    await action("shareAction", "Cancel").click();
    await gone("shareSheet");
  });
}
