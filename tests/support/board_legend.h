// The legend of every board that a test draws, and its parser. A drawing is rows of text, top row
// first, and its cells are separated by spaces. Each cell starts with what it holds:
//
//   r g b y p o  a sweet of `color_id` 1 to 6    ?  a sweet of a random colour
//   S  stone     U  sugar     *  ultra colour bomb     @  rainbow heart
//   _  an empty cell    .  no cell, as in a level file's grid
//   #  block, ## and ### tougher     W  weed
//
// and may go on with:
//
//   ! simple bomb   + cross   - and | line bombs   % colour bomb   & ladybird   (of that colour)
//   / branch        j jelly, one to a layer        A B jam
//   v generator     x sugar exit    < > ^ gravity  T t a teleport's entrance and exit
//
// So "r/" is a sweet of colour 1 under a branch, "?v" a sweet of any colour under a generator, and
// "_jj" an empty cell on two layers of jelly. A board in play is read back in the same legend, but
// for "?" and the marks of the last line. Where only its holes matter, one character stands for
// each cell: ? a piece of any kind, _ a cell without one, . no cell.
#pragma once

#include <string>
#include <vector>

namespace lollimar {

class Slot;

using Drawing = std::vector<std::string>;

// The cells of one row of a drawing.
std::vector<std::string> DrawnCells(const std::string& row);

// The text of a level file with these rows as its cells. `defaults` is a JSON object of further
// members, which `members`, as in R"("target": "Jelly", "limit": 3)", may override.
std::string DrawnLevel(const Drawing& rows, const std::string& defaults,
                       const std::string& members);

// A cell of the board in play, in the legend: "." for none.
std::string DrawnCell(const Slot* slot);

// Where one of "rgbypo" stands among the colours of the level file, from 0.
int ColorIndex(char letter);

}  // namespace lollimar
