// Counts the blocks of code that have run, in this process and in those forked from it. Only the
// `fuzz` preset's build reports them; in any other the count stays 0.
#pragma once

namespace lollimar::fuzz {

void StartCountingBlocks();
int BlocksReached();

}  // namespace lollimar::fuzz
