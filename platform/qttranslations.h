#pragma once
// Qt's own texts (the buttons of a question box, a field's context menu, the print and file dialogs) in
// Brazilian Portuguese, from the translations the system installs with Qt.
namespace QtTranslations {
// Loads them into the application, once; false when the system has none.
bool install();
}  // namespace QtTranslations
