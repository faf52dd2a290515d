// The content check: builds every template and scene, parses every data document, runs the game's own checks
// (text keys in both languages, documents read into records), and lists registered components that no content
// and no code uses. Prints each problem on a line of its own.
#pragma once

namespace sw {

bool CheckContent();

}  // namespace sw
