#pragma once
// Qt's own texts in Brazilian Portuguese: the standard dialogs and buttons
// (the printer set-up's "Papel", "Orientação", "Cancelar"; the file and
// folder choosers) come from the translations of the Qt installation
// (Debian's qt6-translations-l10n, installed by scripts/install-deps.sh).
// Each program installs them at start-up, before its first window.
class QCoreApplication;
class QTranslator;

namespace vex
{

// Loads Qt's pt_BR translations into app. Returns the translator (owned by
// app; deleting it takes the translations out again), or nullptr when the
// installation has none: Qt's texts then stay in English.
QTranslator* InstalaTraducoesQt(QCoreApplication& app);

} // namespace vex
