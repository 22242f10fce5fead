#pragma once
// The drawing surface of the band reports: A4 pages, portrait unless a
// report asks for landscape, coordinates in millimetres from the page's
// top-left corner, drawn with QPainter on any
// QPagedPaintDevice (a printer or a QPdfWriter). Without a painter the same
// calls only count pages, so a report can be laid out once to learn its page
// count (" de N") and once more to draw.
#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace vex::rpt
{

// A4 portrait with 10 mm margins (landscape swaps width and height).
inline constexpr double kLarguraPagina = 210.0;
inline constexpr double kAlturaPagina = 297.0;
inline constexpr double kMargem = 10.0;
inline constexpr double kLarguraUtil = kLarguraPagina - 2 * kMargem;

enum class Fonte { Normal, Negrito, Pequena, Titulo, Subtitulo };

class Fluxo
{
public:
    // pintor and dispositivo may both be null: nothing is drawn, pages are counted.
    Fluxo(QPainter* pintor, QPagedPaintDevice* dispositivo);

    // Called at the top of every page (the title band); it draws with this
    // Fluxo and moves y() below what it drew.
    void defineCabecalho(std::function<void(Fluxo&)> cabecalho) { m_cabecalho = std::move(cabecalho); }

    // Starts the first page of a report: a new device page unless this is the
    // very first page of the job; the page turned when paisagem says so.
    void iniciaRelatorio(bool paisagem = false);
    // Ends the current page and starts the next one (header drawn).
    void novaPagina();
    // Reserves altura mm at the current line, starting a new page first when
    // it does not fit; returns the top of the reserved strip and moves below it.
    double reserva(double altura);

    // The current page's size and usable width, in mm.
    double largura() const { return m_largura; }
    double altura() const { return m_altura; }
    double larguraUtil() const { return m_largura - 2 * kMargem; }
    bool paisagem() const { return m_largura > m_altura; }

    double y() const { return m_y; }
    void defineY(double y) { m_y = y; }
    // Page number within the current report (1-based) and pages of the job so far.
    int pagina() const { return m_paginaRelatorio; }
    int paginasJob() const { return m_paginasJob; }
    bool desenha() const { return m_pintor != nullptr; }

    // Drawing, in mm. Text is clipped to its rectangle; flags are Qt::Alignment
    // (plus Qt::TextWordWrap).
    void texto(const QRectF& r, const QString& s, int flags = 0x0001 | 0x0080, Fonte f = Fonte::Normal);
    void caixa(const QRectF& r, double espessura = 0.2);
    void fundo(const QRectF& r, int cinza);
    void linha(double x1, double y1, double x2, double y2, double espessura = 0.2);
    // A small square with an "X" inside when marcado.
    void marca(double x, double y, bool marcado, double lado = 3.5);
    // Height in mm that s takes when wrapped to largura mm in fonte f.
    double alturaTexto(double largura, const QString& s, Fonte f = Fonte::Normal) const;

private:
    QRectF dispositivo(const QRectF& mm) const;
    QFont fonte(Fonte f) const;

    QPainter* m_pintor;
    QPagedPaintDevice* m_dispositivo;
    std::function<void(Fluxo&)> m_cabecalho;
    double m_escala = 1.0; // device units per mm
    double m_largura = kLarguraPagina;
    double m_altura = kAlturaPagina;
    double m_y = kMargem;
    int m_paginaRelatorio = 0;
    int m_paginasJob = 0;
    bool m_noCabecalho = false;
};

} // namespace vex::rpt
