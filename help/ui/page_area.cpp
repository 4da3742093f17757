/*
 * Builds the widgets of the page area in one pass and returns plain pointers to them; their Qt
 * parents own them. A table drives the loop that makes the links with their underlines, and small
 * helpers make the labels, shadows and pop-up boxes. Siblings made later lie over earlier ones, so
 * the order of the calls is the stacking order. Layers are attached once the labels they name
 * exist, and a box's accessible description is taken after its labels have their text and layers.
 */
#include "help/ui/page_area.h"

#include "help/core/box_texts.h"
#include "help/core/page_table.h"
#include "help/ui/box_accessible.h"
#include "help/ui/help_layout.h"
#include "help/ui/picture_box.h"
#include "platform/pictures/program_icon.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/screen_order.h"

namespace quorva::help {

namespace {

const char* const kContactText =
    "ﾒｰﾙ:\n  quorva@example.jp\n  QVX01234@example.net\nﾎｰﾑﾍﾟｰｼﾞ:\n  www.example.jp/quorva/";
const char* const kCopyrightText = "(C)1998 Quorva工房";

// One row per link with the underline that belongs to it. Boxes and lines are in twips within the
// page area and become pixels only when the widgets are made.
struct LinkSpec {
  Link link;
  const char* name;
  const char* caption;
  TwipsBox box;
  const char* lineName;
  TwipsSegment line;
  LineControl::Style style;  // dotted for the two that open a box
  bool opaque;
};

// From the bottom of the stack up; Label10 lies between Line3(2) and Label12.
constexpr int kLinksUnderContact = 3;
// The order of the rows decides only the stacking; `link` decides where the pointers are stored.
// Each Link value needs its own row, or its entries in PageArea stay null.
const LinkSpec kLinks[kLinkCount] = {
    {Link::Label1,
     "Label1",
     "プログラムについて",
     {240, 1080, 2055, 255},
     "Line3(0)",
     {240, 1320, 2160, 1320},
     LineControl::Style::Solid,
     true},
    {Link::label3,
     "label3",
     "動作条件",
     {240, 2040, 975, 255},
     "Line3(1)",
     {240, 2280, 1200, 2280},
     LineControl::Style::Dotted,
     true},
    {Link::Label4,
     "Label4",
     "使用条件",
     {240, 2400, 1095, 255},
     "Line3(2)",
     {240, 2640, 1200, 2640},
     LineControl::Style::Solid,
     false},
    {Link::Label12,
     "Label12",
     "その他",
     {240, 4200, 735, 255},
     "Line7",
     {240, 4440, 960, 4440},
     LineControl::Style::Solid,
     false},
    {Link::Label13,
     "Label13",
     "使い方",
     {240, 1440, 1215, 255},
     "Line8",
     {240, 1680, 960, 1680},
     LineControl::Style::Solid,
     false},
    {Link::Label16,
     "Label16",
     "開発環境",
     {240, 3720, 975, 255},
     "Line9",
     {240, 3960, 1200, 3960},
     LineControl::Style::Dotted,
     false},
    {Link::Label8,
     "Label8",
     "定義",
     kDefinitionLink,
     "Line4",
     {360, 1440, 840, 1440},
     LineControl::Style::Solid,
     false},
    {Link::Label9,
     "Label9",
     "定義する",
     {240, 2760, 975, 255},
     "Line5",
     {240, 3000, 1080, 3000},
     LineControl::Style::Solid,
     false},
    {Link::Label11,
     "Label11",
     "作者から",
     {240, 3120, 975, 255},
     "Line6",
     {240, 3360, 1200, 3360},
     LineControl::Style::Solid,
     false},
};

QColor Colour(std::uint32_t value) {
  return platform::ToQColor(value);
}

// The label starts as Kind::Text with no background, so whatever lies under it shows through until
// a caller changes that.
TextLabel* Label(QWidget* parent, const char* name, const TwipsBox& box, const QFont& font,
                 const QString& text, std::uint32_t colour = kButtonText) {
  auto* label = new TextLabel(parent, name, box.Pixels(), font);
  label->SetText(text);
  label->SetColour(Colour(colour));
  return label;
}

// The underline is made after its label, so it lies on top. Label1 needs this: its box runs from
// 1080 to 1335 twips and its line is at 1320, so the opaque white background would otherwise cover
// the line.
void AddLink(PageArea& page, QWidget* parent, const LinkSpec& spec) {
  TextLabel* link = Label(parent, spec.name, spec.box, TextFont(), spec.caption, kGreen);
  link->SetKind(TextLabel::Kind::Link);
  link->setCursor(Qt::PointingHandCursor);
  if (spec.opaque) link->SetBackground(Colour(kWhite));
  // Indexed by the enum and not by the row, so that a link can be looked up by its Link value
  // however the table is ordered.
  const int i = static_cast<int>(spec.link);
  page.links[i] = link;
  page.underlines[i] =
      new LineControl(parent, spec.lineName, spec.line.Pixels(), Colour(kGreen), spec.style);
}

// A plain box of the same size, moved by the same amount along both axes. It has to be made before
// the box it belongs to, which then covers all but the part that sticks out.
PictureBox* Shadow(QWidget* parent, const char* name, const TwipsBox& box) {
  const TwipsBox shadow{box.left + kShadowOffset, box.top + kShadowOffset, box.width, box.height};
  return new PictureBox(parent, name, shadow.Pixels(), Colour(kShadowGrey));
}

// A pop-up box: told as it opens, named by its heading, which Tab reaches
// while it is open, so that the keyboard can read it and close it as a
// click does.
PictureBox* Box(QWidget* parent, const char* name, const TwipsBox& box, const QString& heading) {
  auto* note = new PictureBox(parent, name, box.Pixels(), Colour(kWindowBackground),
                              PictureBox::Border::Flat);
  TellAsPopUp(note);
  note->setAccessibleName(heading);
  // Tab alone gives the box the focus; a mouse click leaves the focus where it is.
  note->setFocusPolicy(Qt::TabFocus);
  return note;
}

TextLabel* Heading(QWidget* parent, const char* name, const TwipsBox& box, const QString& text) {
  TextLabel* heading = Label(parent, name, box, HeadingFont(), text);
  heading->SetKind(TextLabel::Kind::Heading);
  return heading;
}

// The kind has effects beyond reading: a layer's blanks flow when it wraps, and what it draws
// affects the wrapping of the label whose SetLayers names it. A link in the same list is read in
// place but leaves the wrapping alone.
TextLabel* Layer(TextLabel* label) {
  label->SetKind(TextLabel::Kind::Layer);
  return label;
}

// Both labels are children of the logo box, so their boxes count from its corner and they show and
// hide with it.
PictureBox* LogoBox(QWidget* parent) {
  auto* logo = new PictureBox(parent, "Picture6", kLogoBox.Pixels(), Colour(kWhite));
  platform::TellInScreenOrder(logo, QAccessible::Pane, "ロゴ");
  logo->SetPicture(platform::ProgramIconPixmap());
  Label(logo, "Label19", kProductName, platform::PopFont(18), "QuorvaExplorer Ver1.1", kBlue);
  Label(logo, "Label20", kCopyright, TextFont(), kCopyrightText);
  return logo;
}

}  // namespace

PageArea BuildPageArea(QWidget* parent) {
  PageArea page{};
  page.area = new PictureBox(parent, "Picture1", kPageArea.Pixels(), Colour(kWindowBackground));
  platform::TellInScreenOrder(page.area, QAccessible::Pane, "本文");
  QWidget* area = page.area;
  // The two overlays and the body share kBody, so their offset is zero and their lines coincide.
  // The body is made last and has no background, so the coloured words show through its gaps.
  page.red = Layer(Label(area, "Label6", kBody, TextFont(), "", kRed));
  page.blue = Layer(Label(area, "Label5", kBody, TextFont(), "", kBlue));
  page.body = Label(area, "Label2(0)", kBody, TextFont(), "");
  new LineControl(area, "Line2", kPageTopLine.Pixels(), Colour(kWindowText));
  for (int i = 0; i < kLinkCount; ++i) {
    if (i == kLinksUnderContact) {
      page.contact = Label(area, "Label10", kContact, LargeFont(), kContactText);
    }
    AddLink(page, area, kLinks[i]);
  }
  // The link inside page 3's text is read in its place in the text too.
  page.body->SetLayers({page.blue, page.red, page.links[int(Link::Label8)]});
  page.reqShadow = Shadow(area, "Picture2(1)", kReqBox);
  page.reqBox = Box(area, "Picture2(0)", kReqBox, "動作条件");
  // The list is evaluated from left to right, so it is also the stacking order: the note lies over
  // the text here, unlike the body's overlays. The indexes used below depend on this order too.
  page.reqLabels = {
      Label(page.reqBox, "Label7", kReqText, LargeFont(), QString::fromStdString(ReqBoxText())),
      Layer(Label(page.reqBox, "nanka", kReqNote, LargeFont(true), kReqBoxNote, kRed)),
      Heading(page.reqBox, "Label17", kReqHeading, "動作条件"),
  };
  page.reqLabels[0]->SetLayers({page.reqLabels[1]});
  // A copy taken now, which later text changes do not update. The note is included even while the
  // box is hidden, since ReadingOf asks only whether a layer is visible relative to the label's
  // parent. simplified() turns line breaks and runs of blanks into single blanks.
  page.reqBox->setAccessibleDescription(page.reqLabels[0]->ReadingText().simplified());
  page.logo = LogoBox(area);
  page.envShadow = Shadow(area, "Picture3", kEnvBox);
  page.envBox = Box(area, "Picture4", kEnvBox, "開発環境");
  // The heading comes first here, so the text to describe is at index 1, where the other box has
  // it at index 0.
  page.envLabels = {
      Heading(page.envBox, "Label14", kEnvHeading, "開発環境"),
      Label(page.envBox, "Label15", kEnvText, TextFont(), QString::fromStdString(EnvBoxText())),
  };
  page.envBox->setAccessibleDescription(page.envLabels[1]->ReadingText().simplified());
  return page;
}

}  // namespace quorva::help
