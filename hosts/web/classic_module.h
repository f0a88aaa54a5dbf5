// The classic screen's module as the page calls it: the full-screen program
// run on the page's host, started and started again by the page.
#pragma once

extern "C" {

// The page's key table (browser_key_table), for as long as the module runs.
const char* pitank_classic_key_table();

// Runs the program from its start until it ends and gives its exit status;
// the page calls it asynchronously, for it waits for keys. The table goes to
// result.tbl in the module's current folder.
int pitank_classic_run();
}
