#pragma once
// The pictures of the browser's nine image lists.

namespace browser {

struct BrowserImageLists;

// Fills each list with its fixed number of pictures, addressed from 1.
void fillBrowserImageLists(BrowserImageLists& images);

}  // namespace browser
