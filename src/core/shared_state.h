// The program-wide shared state: every variable through which the tutor's operations hand data
// to each other, with the system's names, types, bounds and starting values (all empty: texts
// "", numbers 0). One list below both declares the variables and registers them by name, so the
// probe and the tests can reach any of them as text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace vovevez {

namespace platform {
class Connection;
class Recordset;
}  // namespace platform

// The scalar variables, by type: TEXT, I16 (16-bit integer), I32 (32-bit integer), SNG (single),
// DBL (double), ANY, BOOL.
#define VOVEVEZ_SHARED_SCALARS(TEXT, I16, I32, SNG, DBL, ANY, BOOL)                                \
    /* work strings */                                                                             \
    TEXT(v) TEXT(w) TEXT(khr) TEXT(v1) TEXT(v2) TEXT(v3) TEXT(v4) TEXT(v5) TEXT(v6) TEXT(v8)       \
    TEXT(v9) TEXT(TEMPO) I32(where) ANY(Length) DBL(TEMP) TEXT(PREV) TEXT(PREVv) TEXT(T1)          \
    TEXT(T2) TEXT(T3) TEXT(T4) TEXT(WORD)                                                          \
    /* lesson selection and progress */                                                            \
    I32(CHAPter) I16(SECT) I32(lessonX) TEXT(lessonNAME) I32(level) I32(TOPlevel) I16(clickLEVEL)  \
    I16(CHapLIST) I32(PREVlevel) I32(correct) I32(INCORRECT) I32(TOTAL) I32(DONE) I16(NextStep)    \
    I16(RECnum) I16(fileNUM) TEXT(STUDENT) I16(LASTLEVEL)                                          \
    /* problem record */                                                                           \
    TEXT(PROBLEM) TEXT(INSTRUCTIONS) TEXT(ANS) TEXT(CPT) TEXT(altCPT) TEXT(altANS) TEXT(CPTval)    \
    TEXT(ANYorder) I32(TIPE) I32(maxTIPE) TEXT(TIPES) I32(PREVtipe) I32(TIPE1) I32(TIPE2)          \
    TEXT(RotateWord) TEXT(STUans) TEXT(MESSAGE) TEXT(prevCPT) I16(MaxWordTipe) I16(WordTipe)       \
    TEXT(WordType) I16(PrevWordTipe)                                                               \
    /* student answer and answer entry */                                                          \
    TEXT(STU) TEXT(stuDEN) TEXT(WHAT) TEXT(WHATden) I32(TOPP) I16(Nlevel) I16(Dlevel)              \
    I32(Nradical) I32(Dradical) SNG(NUMlastx) SNG(DENlastx) I32(Nlastf) I32(SboxForeColor)         \
    TEXT(sboxFONTNAME) I32(NEEDED) TEXT(stuCHR) TEXT(H) SNG(NUMlasty) SNG(DENlasty)                \
    SNG(cursoRX1) SNG(cursorY1) SNG(lastCHRX) SNG(sboxX0) SNG(sboxY0) I32(Dlastf) I32(NUMlogY)     \
    I32(DENlogY) I32(NUMbaseY) I32(DENbaseY) I32(PREVfractionbar) I16(KeyAscii) DBL(cubeX)         \
    DBL(cubeY) BOOL(CURSOR)                                                                        \
    /* graph answer and drawing */                                                                 \
    TEXT(CPTgraph) I32(CPTplot) I32(STUplot) I16(TOTALstuPOINTS) I16(PointsPlotted) DBL(minx)      \
    DBL(maxx) DBL(miny) DBL(maxy) DBL(xunit) DBL(yunit) I16(hSHIFT) I16(vSHIFT) I16(REFLECT)       \
    I16(STUhSHIFT) I16(STUvSHIFT) I16(STUREFLECT) I16(cpthSHIFT) I16(cptvSHIFT) I16(cptREFLECT)    \
    I16(Hunit) I16(Vunit) DBL(AMP) DBL(CYCLE) DBL(ANGLE) DBL(RADIUS) DBL(BASE) DBL(KONSTANT)       \
    DBL(m9) DBL(b9) I32(GraphColor) DBL(MM) DBL(BB) I32(KOLOR) DBL(X8) DBL(Y8) DBL(x9) DBL(y9)     \
    DBL(k9) I32(H0) I32(V0) DBL(tempX0) DBL(tempY0) DBL(tempX1) DBL(tempY1) ANY(prevX) ANY(prevY)  \
    I32(cptX1) I32(cptY1) I32(cptX2) I16(cptA0) I16(cptB0) I16(cptC0) TEXT(VERTEX) TEXT(POINT)     \
    TEXT(FROMpoint) TEXT(Xint1) TEXT(Xint2) I32(milliseconds) DBL(a9) DBL(h9) DBL(tempX3)          \
    DBL(tempY3) I32(lineKOLOR) I32(yINTt) I32(cptX0) I32(cptY0) I32(cptY2) I32(cptX3) I32(cptY3)   \
    I16(Button) I16(mouseBUTTON) I16(deltaX1) I16(deltaY1) I16(deltaX2) I16(deltaY2)               \
    TEXT(STUslope) TEXT(Yint1) TEXT(Yint2) TEXT(xINT) TEXT(SLOPE1) TEXT(SLOPE2)                    \
    TEXT(STDeqCIRCLE) TEXT(eqCIRCLE) TEXT(eqELLIPSE) TEXT(eqXHYPERBOLA) TEXT(eqYHYPERBOLA)         \
    TEXT(INequality) TEXT(plotPOINTS) ANY(TimeExpired)                                             \
    /* print state of the renderers */                                                             \
    TEXT(CENTER) I32(pbX) I32(pbY) I32(pbX0) I32(pbY0) I16(pbyLAST) I32(pbY1) I16(pbxLAST)         \
    I32(pboxlastY) I32(PBOXTH) DBL(FSF) TEXT(Color) I16(DoOverLine) I16(DoUnderLine)               \
    SNG(chrALIGN) SNG(RJustify) ANY(BIGpbx) ANY(BIGpby) I32(mbX) I32(mbY) TEXT(N) TEXT(D)          \
    I32(numWidth) I32(denWidth) I32(fractionBAR) I32(RADical) TEXT(prevFONTname)                   \
    I32(prevFONTsize) I16(W1) TEXT(LOKATEline) ANY(pixboxFCOLOR) I32(nRow) I32(nCol) I32(nWidth)   \
    I32(nMaxWidth) TEXT(HighLite) TEXT(cf) TEXT(NumDen) TEXT(ROOT) TEXT(bmp) I32(cflasty)          \
    I32(cfx0) I32(cfx1) I32(HLX0) I32(HLY0) I32(pbX1) I32(pbY2) I32(pbyNUM) I32(pbySIGN)           \
    I32(pbyDEN) I32(mbX0) I32(mbY0) ANY(INITpixgridW) ANY(INITpixgridH) ANY(pixgridT)              \
    ANY(pixgridL) ANY(pixgridW) ANY(pixgridH)                                                      \
    /* notation constants (set by the lesson window) */                                            \
    DBL(PY) DBL(E) TEXT(PEE) TEXT(DG) TEXT(THETA) TEXT(OMEGA) TEXT(DOT) TEXT(DIV) TEXT(AB)         \
    TEXT(SQUARE) TEXT(CUBE) TEXT(FORTH) TEXT(n1EXP) TEXT(cptSQUARE) TEXT(cptCUBE) TEXT(cptFORTH)   \
    TEXT(LT) TEXT(GT) TEXT(LTE) TEXT(GTE) TEXT(NE) TEXT(PM) TEXT(INFIN) TEXT(negINFIN) TEXT(u)     \
    TEXT(DELTA) TEXT(ss1) TEXT(ss2) TEXT(ssx)                                                      \
    /* installation values, flags and modes */                                                     \
    TEXT(program) TEXT(exe) TEXT(thisFILE) TEXT(version) TEXT(OSversion) I32(paused)               \
    TEXT(FigureBoxVisible) TEXT(calcOFF) TEXT(areasOFF) TEXT(KEEPparen) TEXT(ZEROexp) TEXT(ONEexp) \
    /* class database, sign-in and grades */                                                       \
    TEXT(strCNN) TEXT(dbNAME) TEXT(TABLENAME) TEXT(StudentPW) TEXT(StudentFirstLast) TEXT(pwNAME)  \
    TEXT(classCODE) TEXT(studentCODE) TEXT(Char) I32(cumR) I32(cumT) I16(GRADE) I16(pct)          \
    DBL(pct0) TEXT(TeacherPW) TEXT(PW) TEXT(FN) TEXT(LN) TEXT(TeacherFirstName)                    \
    TEXT(TeacherLastName) TEXT(TheClassName) TEXT(OldPW) TEXT(NewPW) TEXT(TASK) BOOL(tableEXISTS)  \
    /* the member a teacher chose on the teacher page, kept apart from the signed-in member */    \
    TEXT(SelectedPW) TEXT(SelectedFirstLast)                                                       \
    I16(chapterNUMBER) I16(lessonNUMBER) I16(levelNUMBER) I16(OPTIONselected)                      \
    I16(AmtStudentsInClass) I16(AmtClassesinDB) SNG(txtWIDTH) I32(cumW)                            \
    /* menu titles and textbooks */                                                                \
    TEXT(TextBookTable) I16(Index) I16(AmtOfLessons) I16(AmtOfTexts)                               \
    /* window layout memory of the lesson window */                                                \
    I16(sboxT) I16(sboxL) I16(sboxH) I16(sboxW) I16(sboxfT) I16(sboxfL) I16(sboxfH) I16(sboxfW)    \
    I16(sboxFONTsize) I16(REDOw) I16(ansboxW) I16(ansboxfW) I16(ansboxFONTsize)                    \
    I16(TickerINITtop) I16(FontSize) I32(sboxprevLEFT) I32(sboxprevTOP) I32(sboxprevHEIGHT)        \
    I32(sboxprevWIDTH) ANY(TickerINITheight)                                                       \
    /* registers of the math-text toolkit */                                                       \
    I32(N0) I32(D0) I32(GCD) TEXT(gcf) TEXT(REDUCE) TEXT(CPTv) TEXT(altCPTv) TEXT(ANSv) TEXT(nd)   \
    I32(d1) I32(d2) I32(d3) I32(LEAST) TEXT(LCD) I32(MAX) I32(MIN) I32(i1) I32(i2) I32(i3)         \
    I32(a0) I32(b0) I32(c0) I32(gcfk1) TEXT(POLY) TEXT(CPTpoly) TEXT(REVpoly) I16(xval)            \
    DBL(DEGREE) SNG(SUM) TEXT(B) TEXT(EQaxby) TEXT(EQmxb) TEXT(SLOPE) TEXT(CPTslope) TEXT(Yint)    \
    TEXT(CPTyint) I16(deltaX) I16(deltaY) I32(ABSCISSA) I32(ORDINATE) I32(X0) I32(Y0) TEXT(p)      \
    TEXT(R) TEXT(rate1) TEXT(rate2) TEXT(rate3) TEXT(P1) TEXT(P2) TEXT(P3) TEXT(altCPTpoly)        \
    TEXT(Zpoly)                                                                                    \
    /* values handed from a generator to its worked solution */                                    \
    TEXT(Q) TEXT(M) TEXT(A) TEXT(P0) TEXT(P4) TEXT(P5) TEXT(P6) TEXT(P7) TEXT(P8) TEXT(P9)         \
    TEXT(FACTOR1) TEXT(FACTOR2) TEXT(FACTOR3) TEXT(FACTOR4) TEXT(FACTOR5) TEXT(FACTOR6)            \
    TEXT(FACTOR7) TEXT(FACTOR8) TEXT(GCF1) TEXT(GCF2) TEXT(GCF3) TEXT(GCF4) TEXT(Poly1)            \
    TEXT(Poly2) TEXT(Poly3) TEXT(Poly4) TEXT(Poly5) TEXT(Poly6) TEXT(Poly7) TEXT(Poly8)            \
    TEXT(EQuation) TEXT(EQuation1) TEXT(EQuation2) TEXT(EQuation3) TEXT(EQuation4) TEXT(BASE1)     \
    TEXT(BASE2) TEXT(BASE3) I32(EXP1) I32(EXP2) I32(EXP3) I32(EXP4) TEXT(THING) TEXT(KIND)         \
    TEXT(SYMBOL) TEXT(SYMBOL1) TEXT(SYMBOL2) TEXT(F) I32(NEG) TEXT(FORMULA) TEXT(Lcd1) TEXT(Lcd2)  \
    I32(Least1) I32(Least2) TEXT(NUM1) TEXT(NUM2) TEXT(NUM3) TEXT(NUM4) TEXT(DEN1) TEXT(DEN2)      \
    TEXT(DEN3) TEXT(DEN4) TEXT(MONO1) TEXT(oPOLY) TEXT(cptGCF1) TEXT(UNIT) TEXT(UNITS) TEXT(WHO1)  \
    TEXT(WHO2) TEXT(how) TEXT(oppSYMBOL) TEXT(ANDOR) TEXT(FLAG1) TEXT(es) TEXT(PLACE) TEXT(does)   \
    TEXT(para) DBL(EXP0) I16(XP) I16(MAXexpx) I16(MAXexpy)                                         \
    /* general scratch numbers */                                                                  \
    I32(i) I32(j) DBL(Amt) I32(AMT1) I32(AMT2) I32(amt3) I32(AMT4) I32(AMT5) DBL(AMT0) DBL(AMT8)   \
    DBL(AMT9) I32(k0) I32(k1) I32(k2) I32(k3) I32(k4) I32(k5) I32(k6) I16(n1) I16(n2) I16(n3)      \
    I16(n4) I32(x1) I32(y1) I32(x2) I32(y2) I32(X3) I32(Y3) I32(a1) I32(b1) I32(c1) I32(a2)        \
    I32(b2) I32(c2) I32(a3) I32(b3) I32(c3) I32(a4) I32(b4) I32(d4) DBL(d8) DBL(d9) DBL(n6)        \
    DBL(n7) DBL(n8) DBL(n9) DBL(QUO) I16(REMAINDER) I32(PRODuct) I32(Q1) I32(Q2) I32(gcfk2)        \
    I32(RADicand) I32(comma) DBL(DEC1) DBL(DEC2) DBL(HalfLife) I16(KON1) I16(h1) I16(h2) I16(W2)   \
    I16(TIMES) I16(YEARS) I16(NEGatives)                                                           \
    /* normal curve */                                                                             \
    DBL(z0) DBL(z1) DBL(z2) DBL(z3) DBL(z4) TEXT(ShowNormal) DBL(z7) DBL(z8) DBL(z9) DBL(MU)       \
    DBL(SIGMA) DBL(XX0) DBL(XX1) DBL(XX2) DBL(LeftZ) DBL(RightZ) DBL(J1) DBL(J2) DBL(J4) DBL(J5)   \
    DBL(J6) DBL(J9) DBL(Area0) DBL(Area1) DBL(Area2) DBL(Area9)                                    \
    /* triangles, vectors and trigonometry */                                                      \
    TEXT(angA) TEXT(angB) TEXT(angC) TEXT(sideA) TEXT(sideB) TEXT(sideC) DBL(side) DBL(Side1)      \
    DBL(Side2) I16(MAG1) I16(MAG2) I16(MAG3) DBL(MAG) DBL(ANGLE1) DBL(ANGLE2) DBL(ANGLE3)          \
    DBL(xCOMP) DBL(yCOMP) DBL(xCOMP1) DBL(yCOMP1) TEXT(OPP) TEXT(ANGEL) TEXT(ANG) DBL(pct1)        \
    DBL(pct2) DBL(pct3) DBL(pct9) TEXT(ADJ) TEXT(HYP) TEXT(OPP2) TEXT(ADJ2) TEXT(HYP2) TEXT(angX)  \
    TEXT(angY) TEXT(REFangle) DBL(Opp1) DBL(Adj1) DBL(Hyp1) DBL(dANGLE) DBL(arcLEN)                \
    DBL(REVOLUTION) DBL(RADIUS2) I16(QUADrant)                                                     \
    /* word problems */                                                                            \
    I32(time1) I32(time2) I32(time3) I32(distance1) I32(distance2) I32(distance3) DBL(time8)       \
    DBL(time9) DBL(pct8)                                                                           \
    /* fractions and whole numbers */                                                              \
    TEXT(Fraction) TEXT(CptFraction) TEXT(Mixed) TEXT(WholeNum) TEXT(WholePart) TEXT(leftSIDE)     \
    TEXT(rightSIDE) TEXT(cptNUM) TEXT(cptDEN) I16(FIRSTX) I16(FIRSTY) I16(LASTX) I16(LASTY)        \
    SNG(SUM1) SNG(SUM2)                                                                            \
    /* statistics workbench */                                                                     \
    SNG(MeanX) SNG(SumX) SNG(SumXdiffs) SNG(SumSQdiffs) SNG(Variance) SNG(StdDev) ANY(IQR)         \
    ANY(CutOff1) SNG(CutOff2) I16(GriDx) I16(col) TEXT(Menu) TEXT(WHOSE)

// The lists with one index: LIST(element kind, name, lower bound, upper bound).
#define VOVEVEZ_SHARED_LISTS(LIST)                                                                 \
    LIST(TEXT, SECTION, 0, 14) LIST(TEXT, ALT, 0, 9) LIST(I32, X, 0, 20) LIST(I32, Y, 0, 20)       \
    LIST(I32, k, 0, 20) LIST(I32, c, 0, 10) LIST(I32, Z, 0, 20) LIST(TEXT, s, 0, 30)               \
    LIST(TEXT, G, 0, 10) LIST(TEXT, Term, 0, 10) LIST(TEXT, XY, 0, 19) LIST(SNG, Dec, 0, 20)       \
    LIST(TEXT, T, 0, 30) LIST(TEXT, p1TERM, 0, 10) LIST(TEXT, p2TERM, 0, 10)                       \
    LIST(TEXT, p3TERM, 0, 10) LIST(TEXT, NUM, 0, 10) LIST(TEXT, den, 0, 10)                        \
    LIST(TEXT, SIGNe, 0, 9) LIST(I16, COEF, 0, 10) LIST(TEXT, CPTxy, 0, 19)                        \
    LIST(TEXT, STUxy, 0, 19) LIST(TEXT, gradeBAR, 0, 15) LIST(TEXT, mVovevezContents, 0, 20)       \
    LIST(TEXT, textContents, 0, 20) LIST(TEXT, TextBookCode, 0, 10) LIST(ANY, TermData, 0, 30)     \
    LIST(ANY, TermSorted, 0, 30) LIST(SNG, BP, 0, 5) LIST(SNG, xDiffs, 0, 30)                      \
    LIST(SNG, xSQdiffs, 0, 30) LIST(I16, ButtonS, 0, 20) LIST(I16, Stem, 0, 30)

#define VOVEVEZ_TYPE_TEXT std::string
#define VOVEVEZ_TYPE_I16 std::int16_t
#define VOVEVEZ_TYPE_I32 std::int32_t
#define VOVEVEZ_TYPE_SNG float
#define VOVEVEZ_TYPE_DBL double
#define VOVEVEZ_TYPE_ANY platform::Variant
#define VOVEVEZ_TYPE_BOOL bool

#define VOVEVEZ_DECLARE_TEXT(name) inline std::string name{};
#define VOVEVEZ_DECLARE_I16(name) inline std::int16_t name{};
#define VOVEVEZ_DECLARE_I32(name) inline std::int32_t name{};
#define VOVEVEZ_DECLARE_SNG(name) inline float name{};
#define VOVEVEZ_DECLARE_DBL(name) inline double name{};
#define VOVEVEZ_DECLARE_ANY(name) inline platform::Variant name{};
#define VOVEVEZ_DECLARE_BOOL(name) inline bool name{};
VOVEVEZ_SHARED_SCALARS(VOVEVEZ_DECLARE_TEXT, VOVEVEZ_DECLARE_I16, VOVEVEZ_DECLARE_I32,
                       VOVEVEZ_DECLARE_SNG, VOVEVEZ_DECLARE_DBL, VOVEVEZ_DECLARE_ANY,
                       VOVEVEZ_DECLARE_BOOL)

#define VOVEVEZ_DECLARE_LIST(kind, name, lo, hi) inline platform::List<VOVEVEZ_TYPE_##kind, lo, hi> name{};
VOVEVEZ_SHARED_LISTS(VOVEVEZ_DECLARE_LIST)

// Lists with more than one index, kept out of the name registry.
inline platform::List<platform::List<platform::List<std::string, 0, 5>, 0, 15>, 0, 15> sectionTITLE{};
inline platform::List<platform::List<std::string, 0, 25>, 0, 20> LESSONtitle{};
inline platform::List<platform::List<std::string, 0, 25>, 0, 20> TextLESSONtitle{};
inline platform::List<platform::List<std::string, 0, 25>, 0, 20> ChapLessLevel{};

// The database objects: unset until the class roster or a reader opens them.
inline std::shared_ptr<platform::Connection> cnn;
inline std::shared_ptr<platform::Recordset> rs;
inline std::shared_ptr<platform::Recordset> rsCLASSLIST;
inline std::shared_ptr<platform::Recordset> rsCLASSES;
// The textbook database's own connection, opened read-only when first needed: `cnn` stays on the
// class database, so grade writes never reach the textbook file.
inline std::shared_ptr<platform::Connection> textbookConnection;

// ---------------------------------------------------------------------------------------------
// Access by name (probe, tests).
struct SharedVariable {
    std::string name;
    std::string type;  // "text", "int16", "int32", "single", "double", "any", "bool"
    int lower = 0;     // list bounds; a scalar has lower == upper == 0 and isList false
    int upper = 0;
    bool isList = false;
    // Read and write one element (index ignored for a scalar) as text. Numbers are written
    // without a leading blank; setting a number parses the text's number value.
    std::function<std::string(int)> get;
    std::function<void(int, const std::string&)> set;
};

// Every registered variable, in declaration order.
const std::vector<SharedVariable>& sharedVariables();
// The variable of that exact name, or nullptr.
const SharedVariable* findSharedVariable(const std::string& name);

// Puts every shared variable back to its starting value (tests use it between cases; the tutor
// itself never resets the state as a group).
void resetSharedState();

}  // namespace vovevez
