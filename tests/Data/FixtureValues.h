/*
 * Generates XML fragments filled with predictable values, so a test can tell which value a reader
 * picked up. One counter feeds the texts, numbers and image names, and the salt shifts them, so
 * two objects given the same calls in the same order produce matching structures with different
 * values. Larger fragments are assembled from the smaller ones, and image names are collected
 * along the way until TakeImages hands them over.
 */
#pragma once

// The values of the XML fixtures. Every text is new within its fixture and marked with the salt;
// numbers lie within the readers' limits and differ between salts. So two fixtures of different
// salts differ in every value.

#include <string>
#include <vector>

class FixtureValues {
public:
    // The salt has to stay small. Number() yields 1 to 90 plus the salt, so 0 to 10 keeps it
    // within 1 to 100; Brightness() yields -9 to 9 plus the salt. Numbers repeat once the counter
    // has advanced by 90.
    explicit FixtureValues(int salt) : m_salt(salt) { }

    // With salt 3 the first text is "t1s3". The letter between the two numbers keeps counter 1
    // with salt 12 apart from counter 11 with salt 2.
    std::string Text() { return "t" + std::to_string(++m_counter) + "s" + std::to_string(m_salt); }
    // Within every limit of the readers (frames from 1, sizes to 100, colours to 255).
    std::string Number() { return std::to_string(++m_counter % 90 + 1 + m_salt); }
    std::string Image()
    {
        m_images.push_back("img" + std::to_string(++m_counter) + "s" + std::to_string(m_salt) + ".png");
        return m_images.back();
    }
    // Moving the list out leaves it empty, so the widths from ImageAttributes start again at 2,
    // while the counter runs on and names stay unique.
    std::vector<std::string> TakeImages() { return std::move(m_images); }
    // The attributes of an image that WriteFixtureImages makes, with its true type and size.
    std::string ImageAttributes()
    {
        // Must come before the size is read below, so that the list already includes this image:
        // the first one gets width 2, the second 3.
        const std::string src = Image();
        return " src=\"" + src + "\" type=\"PNG\" width=\"" + std::to_string(m_images.size() + 1) + "\" height=\"" +
               std::to_string(m_salt + 3) + "\"";
    }
    // Within the limit of a "Brightness" value, -20 to 20.
    std::string Brightness() { return std::to_string(++m_counter % 19 - 9 + m_salt); }

    std::string Rect(const std::string& name)
    {
        // C++ leaves the order in which the operands of + are evaluated open, so don't rely on
        // posx getting a lower number than posy.
        return "<" + name + " posx=\"" + Number() + "\" posy=\"" + Number() + "\" width=\"" + Number() +
               "\" height=\"" + Number() + "\"/>";
    }
    std::string Size(const std::string& name)
    {
        return "<" + name + " width=\"" + Number() + "\" height=\"" + Number() + "\"/>";
    }
    std::string Position(const std::string& name)
    {
        return "<" + name + " posx=\"" + Number() + "\" posy=\"" + Number() + "\"/>";
    }
    std::string FontChild()
    {
        return "<Font name=\"" + Text() + "\" size=\"" + Number() + "\" style=\"" + Text() + "\"/>";
    }
    std::string ColorChild()
    {
        return "<Color red=\"" + Number() + "\" green=\"" + Number() + "\" blue=\"" + Number() + "\"/>";
    }
    std::string Font(const std::string& name)
    {
        return "<" + name + ">" + FontChild() + ColorChild() + "</" + name + ">";
    }
    std::string ColorStyle(const std::string& name)
    {
        // The colour follows from the salt alone: salt 1 gives 0x100001.
        return "<" + name + " color=\"0x" + std::to_string(100000 + m_salt) + "\" opacity=\"" + Number() + "\"/>";
    }
    std::string Slot(const std::string& name, bool subDir)
    {
        // Without subDir the attribute is left out altogether, not written empty.
        return "<" + name + " src=\"" + Text() + "\" width=\"" + Number() + "\" height=\"" + Number() + "\"" +
               (subDir ? " subDir=\"" + Text() + "\"" : std::string()) + "/>";
    }
    std::string Element(const std::string& name) { return "<" + name + ">" + Text() + "</" + name + ">"; }
    std::string NumberElement(const std::string& name) { return "<" + name + ">" + Number() + "</" + name + ">"; }

    std::string Frames(int count)
    {
        std::string xml;
        // Indices count from 1, and a count of 0 gives an empty string. The images named here also
        // raise the width of a later ImageAttributes.
        for (int i = 1; i <= count; ++i) {
            xml += "<AnimImage index=\"" + std::to_string(i) + "\" src=\"" + Image() +
                   "\" type=\"\" width=\"\" height=\"\" posx=\"" + Number() + "\" posy=\"" + Number() + "\"/>";
        }
        return xml;
    }
    std::string Animation(const std::string& name, int frames)
    {
        // The frame attribute and the number of AnimImage children come from the same argument, so
        // they agree.
        return "<" + name + " frame=\"" + std::to_string(frames) + "\" duration=\"" + Number() + "\" repeat=\"" +
               Number() + "\">" + Frames(frames) + "</" + name + ">";
    }
    std::string MenuItems(const std::string& name, int items, int frames)
    {
        // The items are siblings without a parent, so the caller has to wrap them in an element.
        std::string xml;
        for (int n = 1; n <= items; ++n) {
            xml += "<" + name + " menupos=\"" + std::to_string(n) + "\" menuid=\"" + Text() + "\" frame=\"" +
                   std::to_string(frames) + "\" duration=\"" + Number() + "\" repeat=\"" + Number() + "\">" +
                   Frames(frames) + "</" + name + ">";
        }
        return xml;
    }
    std::string Header() const { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }

private:
    int m_salt;
    int m_counter = 0;
    std::vector<std::string> m_images;
};
