// The services, the caption rules and the font table of the toolkit layer.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFontInfo>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/ui/Fonts.h"
#include "platform/ui/Services.h"
#include "platform/ui/Strings.h"

namespace {

// Stands in for the desktop's handlers of a scheme, so nothing leaves the machine.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  QStringList Opened;

 public slots:
  void Open(const QUrl& Address) { Opened << Address.toString(); }
};

class ShellServiceTest : public testing::Test {
 protected:
  static constexpr const char* Schemes[] = {"http", "https", "mailto", "file", "ftp", "javascript"};
  void SetUp() override {
    SetShellService(nullptr);
    for (const char* Scheme : Schemes) QDesktopServices::setUrlHandler(Scheme, &Catcher, "Open");
  }
  void TearDown() override {
    for (const char* Scheme : Schemes) QDesktopServices::unsetUrlHandler(Scheme);
  }
  TUrlCatcher Catcher;
};

TEST_F(ShellServiceTest, OpensOnlyWebPagesAndMailAddresses) {
  const struct {
    const char* Address;
    bool Opened;
  } Cases[] = {
      {"https://www.example.org/ostrilo", true},
      {"http://example.com/", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"mailto:ostrilo@example.org", true},
      {"file:///etc/passwd", false},
      {"ftp://example.com/pub", false},
      {"javascript:alert(1)", false},
      {"http:no-host", false},
      {"mailto:", false},
      {"", false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Address);
    Catcher.Opened.clear();
    const QUrl Address(QString::fromLatin1(Case.Address));
    EXPECT_EQ(ShellService().Open(Address), Case.Opened);
    EXPECT_EQ(Catcher.Opened.size(), Case.Opened ? 1 : 0);
  }
}

TEST(ServiceReplacement, ASetServiceIsUsedUntilNullRestoresTheDefault) {
  class TFakeShell : public TShellService {
   public:
    bool Open(const QUrl&) override { return true; }
  } Fake;
  TShellService& Default = ShellService();
  SetShellService(&Fake);
  EXPECT_EQ(&ShellService(), &Fake);
  SetShellService(nullptr);
  EXPECT_EQ(&ShellService(), &Default);
}

TEST(ClipboardService, DefaultRoundTripsText) {
  SetClipboardService(nullptr);
  ClipboardService().SetText("XIV = 14");
  EXPECT_EQ(ClipboardService().Text(), "XIV = 14");
}

TEST(ShownCaption, DropsAcceleratorMarksAndHalvesDoubledOnes) {
  const struct {
    const char* Caption;
    const char* Shown;
  } Cases[] = {
      {"E&xit", "Exit"},
      {"&Next", "Next"},
      {"A && B", "A & B"},
      {"&&&Copy", "&Copy"},
      {"No marks", "No marks"},
      {"End&", "End"},
      {"", ""},
      {"My Family && Friends", "My Family & Friends"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(ShownCaption(QString::fromUtf8(Case.Caption)), QString::fromUtf8(Case.Shown)) << Case.Caption;
  }
}

TEST(Strings, ByteStringsRoundTripAsUtf8) {
  const std::string Bytes = "MMXIV \xC4\x8D\xC5\xA1";  // "MMXIV čš"
  const QString Text = ToQString(Bytes);
  EXPECT_EQ(Text, QString::fromUtf8("MMXIV \u010D\u0161"));
  EXPECT_EQ(ToStdString(Text), Bytes);
}

// Each face the windows ask for resolves to one of its open look-alikes.
TEST(Fonts, SystemFacesResolveToTheirLookAlikes) {
  for (const char* Face : {"MS Sans Serif", "MS Serif", "Comic Sans MS"}) {
    SCOPED_TRACE(Face);
    const QFont Font = SystemFont(QString::fromLatin1(Face), 24, true, true);
    EXPECT_EQ(Font.pixelSize(), 24);
    EXPECT_TRUE(Font.bold());
    EXPECT_TRUE(Font.italic());
    const QStringList LookAlikes = QFont::substitutes(QString::fromLatin1(Face));
    EXPECT_TRUE(LookAlikes.contains(QFontInfo(Font).family(), Qt::CaseInsensitive))
        << QFontInfo(Font).family().toStdString();
  }
  InstallFontSubstitutes();  // again: nothing changes
  EXPECT_EQ(QFont::substitutes("Comic Sans MS").front().toLower(), "comic neue");
}

}  // namespace

#include "test_ui_services.moc"
