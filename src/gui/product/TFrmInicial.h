#pragma once
// The notice "Informação Importante - Leia antes de prosseguir": the text of
// "essencial2023.rtf" beside the program (its RTF read by RtfParaHtml), the
// survey year, the heading and "Prosseguir", which closes it.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace vex::prd
{

class TFrmInicial : public QDialog
{
    Q_OBJECT
public:
    // pastaPrograma: where "essencial<ano>.rtf" is (found without regard to
    // case); a missing file leaves the text box empty.
    TFrmInicial(const QString& pastaPrograma, const QString& ano, QWidget* pai = nullptr);

    QTextBrowser* Texto() const { return m_texto; }
    QPushButton* Prosseguir() const { return m_prosseguir; }

private:
    QTextBrowser* m_texto;
    QPushButton* m_prosseguir;
};

} // namespace vex::prd
