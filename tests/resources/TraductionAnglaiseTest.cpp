/*
 * Reads the English Qt translation file as XML and checks its texts one by one against their
 * sources. Messages flattens the file into a list of records; the test then compares each
 * translation with its source through Conversions and AUneTouche, and names the text that fails.
 */
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The English translation as lrelease builds it: every text translated, with the conversions of
// its printf format and its menu key kept, so that a translated text formats as its source does.
namespace {

struct TMessage {
    QString Contexte;
    QString Source;
    QString Traduction;
    QString Etat;
};

// The reader goes through the file once and relies on its order: a context's name before its
// messages, and a message before its source and translation, which fill the last record added.
std::vector<TMessage> Messages() {
    QFile fichier(QString::fromLocal8Bit(std::getenv("VOLTIGE_SOURCE_DIR")) + "/translations/voltige_en.ts");
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
    QXmlStreamReader xml(&fichier);
    std::vector<TMessage> messages;
    QString contexte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            contexte = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({contexte, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be taken first, as readElementText moves the reader past the
            // element.
            messages.back().Etat = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().Traduction = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The printf conversions of a format and Qt's numbered arguments, in their order ("%%" included).
QStringList Conversions(const QString& texte) {
    // For example "%.2f of %1 (%%)" gives "%.2f", "%1" and "%%"; "%1" before a space fits the
    // second form alone.
    static const QRegularExpression conversion(
        QStringLiteral("%[-+ #0]*\\d*(\\.\\d+)?(hh|h|ll|l|j)?[diouxXeEfgGcsp%]|%[1-9]"));
    QStringList trouvees;
    for (auto it = conversion.globalMatch(texte); it.hasNext();)
        trouvees << it.next().captured();
    return trouvees;
}

// A doubled ampersand is a literal one, so "A && B" has no key and "&File" has one.
bool AUneTouche(const QString& texte) {
    return QString(texte).remove(QStringLiteral("&&")).contains('&');
}

TEST(TraductionAnglaise, EveryTextIsTranslatedWithItsConversionsAndItsMenuKey) {
    const std::vector<TMessage> messages = Messages();
    // Without this floor an unreadable file would give an empty list and the loop would check
    // nothing.
    ASSERT_GT(messages.size(), 100u);
    for (const TMessage& m : messages) {
        const std::string ou = m.Contexte.toStdString() + ": " + m.Source.toStdString();
        EXPECT_TRUE(m.Etat.isEmpty()) << ou << " is " << m.Etat.toStdString();
        EXPECT_FALSE(m.Traduction.isEmpty()) << ou;
        EXPECT_EQ(Conversions(m.Traduction), Conversions(m.Source))
            << ou << " -> " << m.Traduction.toStdString();
        EXPECT_EQ(AUneTouche(m.Traduction), AUneTouche(m.Source))
            << ou << " -> " << m.Traduction.toStdString();
    }
}

} // namespace
