// The system's own lesson numbering and the built-in title of every lesson. In chapters 1 to 11
// every section is one lesson, titled at part 0; chapter 12 has one section of three parts, each
// a lesson of its own. The lesson number of the grade row is the section number, in chapter 12
// the part plus 1.
#pragma once

namespace vovevez {

// Writes the 105 titles into `sectionTITLE`(chapter, section, part); every other entry stays
// empty.
void GetSectionTitles();

}  // namespace vovevez
