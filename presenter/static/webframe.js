// Inlined by the presenter into every page a web view shows. The page runs in a sandboxed frame
// with an origin of its own, so it cannot reach the presenter; the links a person follows and
// the forms a person sends in it are told to the presenter's page instead, which puts them to
// the web view's delegate as the platform's web view would.
(function () {
  "use strict";
  function report(url, type) {
    window.parent.postMessage({ webViewNavigation: { url: String(url), type: type } }, "*");
  }
  function absolute(href) {
    try { return new URL(href, document.baseURI).href; } catch (error) { return href; }
  }
  document.addEventListener("click", function (event) {
    var link = event.target && event.target.closest ? event.target.closest("a[href]") : null;
    if (!link) return;
    event.preventDefault();
    report(absolute(link.getAttribute("href")), "linkClicked");
  }, true);
  document.addEventListener("submit", function (event) {
    event.preventDefault();
    var form = event.target;
    var url = absolute(form.getAttribute("action") || "");
    if ((form.getAttribute("method") || "get").toLowerCase() === "get") {
      // As a browser sends it: the form's fields take the place of the address's query.
      try {
        var target = new URL(url);
        target.search = new URLSearchParams(new FormData(form)).toString();
        url = target.href;
      } catch (error) { /* an address the browser could not send either */ }
    }
    report(url, "formSubmitted");
  }, true);
})();
