#pragma once
// Qt's own texts in German: the file and folder dialogs and the standard
// buttons ("Abbrechen", "Öffnen"), from Qt's translation embedded in the
// program, so that every package carries it.

namespace velmora {

// Installs the translation in the running application; false when the
// embedded translation cannot be loaded.
bool InstallQtGermanTexts();

} // namespace velmora
