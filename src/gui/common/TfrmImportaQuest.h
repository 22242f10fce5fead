#pragma once
// The log window of the questionnaire import ("Importação de questionário"):
// the import writes into memoLog line by line while it runs in the GUI
// thread, so the window lets pending events through after each line;
// "Fechar" is enabled once the first line of the file has been handled. The
// window stays open after the import until the user closes it. Both
// programs use it around their own import.
#include "core/common/base/SaidaImportacao.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;

namespace vex
{

class IInteracao;

class TfrmImportaQuest : public QDialog, public ISaidaImportacao
{
    Q_OBJECT
public:
    explicit TfrmImportaQuest(QWidget* pai = nullptr);

    void registra(const QString& texto) override;
    void linhaTratada() override;

    // The program's import of arquivo into its store, logging to saida;
    // false when the file could not be read.
    using Importacao = std::function<bool(const QString& arquivo, ISaidaImportacao& saida)>;

    // "Importar Questionários": asks for the file (from the user's home
    // folder), shows the window (modal, freed when closed), runs importa and
    // then depois (the program refreshes its company list and commands).
    // Returns the window still open, or nullptr when no file was chosen (then
    // neither runs), the file could not be read or the user closed the
    // window during the import.
    static TfrmImportaQuest* Executa(
        IInteracao& ui, QWidget* pai, const Importacao& importa, const std::function<void()>& depois);

    QPlainTextEdit* memoLog() const { return m_memo; }
    QPushButton* btnFechar() const { return m_fechar; }

private:
    QPlainTextEdit* m_memo;
    QPushButton* m_fechar;
};

} // namespace vex
