using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;
using System.Text;
using Zelkor.Zeduva.Export;

namespace Zelkor.Zeduva
{
    /// <summary>The fonts of a presentation: the faces its text uses (those in effect for the text
    /// that its pages show, named by their own character formats or by what they inherit), the faces
    /// embedded in it, replacement of one face by another in all of its text, and the substitution
    /// and fall-back rules it keeps. The stand-in reaches no installed font, so every substitution
    /// rule applies to a used face it names.</summary>
    public partial class FontsManager : IFontsManager, IHolderOf
    {
        /// <summary>The presentation whose fonts these are. A link, not a delegate, so that the
        /// manager is saved and loaded with the deck, embedded faces and rules included.</summary>
        private readonly Presentation presentation;

        private readonly List<IFontData> embedded = new List<IFontData>();

        internal FontsManager(Presentation presentation)
        {
            this.presentation = presentation;
            FontSubstRuleList = new FontSubstRuleCollection { Owner = this };
            FontFallBackRulesCollection = new FontFallBackRulesCollection { Owner = this };
        }

        object IHolderOf.Holder => presentation;

        public IFontSubstRuleCollection FontSubstRuleList { get; set => Parts.Store(this, ref field, value); }

        public IFontFallBackRulesCollection FontFallBackRulesCollection { get; set => Parts.Store(this, ref field, value); }

        /// <summary>The kinds of script a character format names a face for (Latin, East Asian,
        /// complex script, symbol), each with the theme font that text takes where its formats
        /// name none (none for symbols).</summary>
        private static readonly (Func<IBasePortionFormat, IFontData> Get, Action<IBasePortionFormat, IFontData> Set, IFontData Otherwise)[] Scripts =
        {
            (f => f.LatinFont, (f, face) => f.LatinFont = face, ThemeFont.MinorLatin),
            (f => f.EastAsianFont, (f, face) => f.EastAsianFont = face, ThemeFont.MinorEastAsian),
            (f => f.ComplexScriptFont, (f, face) => f.ComplexScriptFont = face, ThemeFont.MinorComplexScript),
            (f => f.SymbolFont, (f, face) => f.SymbolFont = face, null),
        };

        /// <summary>A place that text takes a face from: the face it holds, and what gives it
        /// another: a character format (the slot its script's, see <see cref="Scripts"/>), a
        /// bullet, or the fonts of a font scheme (the slot 0 to 2 their Latin, East Asian or
        /// complex-script face); no holder where it cannot be given one (a theme font that no format
        /// names and the theme does not give).</summary>
        private static void Replace((IFontData Face, object Holder, int Slot) source, IFontData face)
        {
            switch (source.Holder)
            {
                case IBasePortionFormat format:
                    Scripts[source.Slot].Set(format, face);
                    break;
                case IBulletFormat bullet:
                    bullet.Font = face;
                    break;
                case IFonts fonts:
                    Theme.ThemeFonts.Set(fonts, source.Slot, face);
                    break;
            }
        }

        /// <summary>
        /// Each place that the text of the presentation takes a face from, told whether it is the
        /// nearest of its text and script, which holds the face in effect; the others hold what it
        /// hides, which shows once the nearer ones go. Listing and replacing faces both walk these
        /// places, so that a replaced face is in use nowhere. The text is that of the walk of text
        /// frames with masters (see <see cref="Util.TextFrames"/>: the slides' shapes at any depth
        /// in groups, tables' cells, diagrams' nodes, charts' overriding frames and user shapes,
        /// notes pages, masters and layouts, the notes and handout masters), paragraph by
        /// paragraph, then the text the charts met on that walk format themselves (see
        /// <see cref="ChartText"/>). A paragraph's places are first those of its bullet's font: the
        /// font of each bullet it takes it from, its own and then those it inherits, that names
        /// one; then,
        /// script by script, those of each run: the character formats of its chain that name a face
        /// (its own, then those it inherits: its paragraph's, the text styles of its frame, master
        /// and presentation), then the theme font that text takes where they name none; then those
        /// of its end mark, its own format alone, which falls back on no theme font. A chart's are
        /// first the theme's faces (its text shows them where no format of it names one, as an
        /// axis's labels do), then each of its text formats alone, which inherits nothing. A theme
        /// font's place is the slot of the font scheme in effect where the text lies that gives its
        /// face (minor or major; Latin, East Asian or complex script), else the reference itself.
        /// The formats are read where they are made: one not made says nothing, and the walk makes
        /// none (see <see cref="ParagraphFormat.Inherited"/>).
        /// </summary>
        private void Walk(Action<(IFontData Face, object Holder, int Slot), bool> met)
        {
            // (By index where the collections are the model's own: a walk of every run of a deck
            // makes no enumerator for each.)
            foreach (var frame in Util.TextFrames.Of(presentation, withMasters: true, everyPage: true))
                if (frame.Paragraphs is Collection<IParagraph> paragraphs)
                {
                    for (int i = 0; i < paragraphs.Count; i++)
                        if (paragraphs[i] is Paragraph paragraph) Walk(paragraph, met);
                }
                else
                {
                    foreach (IParagraph each in frame.Paragraphs)
                        if (each is Paragraph paragraph) Walk(paragraph, met);
                }
            foreach (var chart in Util.TextFrames.ChartsOf(presentation, withMasters: true, everyPage: true))
            {
                var theme = Theme.Theme.InEffect(chart);
                Places(null, null, theme, true, met);
                foreach (var format in ChartText.Formats(chart)) Places(format, null, theme, true, met);
            }
        }

        /// <summary>The places of a paragraph's faces (see <see cref="Walk"/>): its bullet's, from its
        /// own bullet and then those of the formats it inherits from (as
        /// <see cref="ParagraphFormat.Inherited"/> gives them), where they are made; its runs'; its
        /// end mark's.</summary>
        private static void Walk(Paragraph paragraph, Action<(IFontData Face, object Holder, int Slot), bool> met)
        {
            var inherited = ParagraphFormat.Inherited(paragraph, making: false);
            // (The theme in effect is the paragraph's for its bullet, its runs and its end mark.)
            var theme = Theme.Theme.At(paragraph);
            bool nearest = true;
            void Bullet(IBulletFormat bullet)
            {
                if (bullet?.Font is not { } face) return;
                met(Through(theme, face, bullet, 0), nearest);
                nearest = false;
            }
            Bullet((paragraph.OwnFormat as ParagraphFormat)?.OwnBullet);
            foreach (var (format, _) in inherited) Bullet(format is ParagraphFormat own ? own.OwnBullet : format?.Bullet);
            // (What a run inherits is its paragraph's, the same for each of its runs.)
            List<IBasePortionFormat> runs = null;
            var portions = (Collection<IPortion>)paragraph.Portions;
            for (int i = 0; i < portions.Count; i++)
            {
                var format = (IBasePortionFormat)portions[i].PortionFormat;
                var chain = format is PortionFormat ? runs ??= PortionFormat.RunsInherit(paragraph, inherited, making: false) : null;
                Places(format, chain, theme, true, met);
            }
            if (paragraph.EndParagraphPortionFormat is IBasePortionFormat end) Places(end, null, theme, false, met);
        }

        /// <summary>The places of a text's face, script by script (see <see cref="Walk"/>): the
        /// format's own, then those of the chain it inherits (none for none), then, where the text
        /// falls back on the theme's faces, the theme font it takes where they name none.</summary>
        private static void Places(IBasePortionFormat own, List<IBasePortionFormat> inherited, Theme.ThemeSchemes theme, bool fallsBack,
                                   Action<(IFontData Face, object Holder, int Slot), bool> met)
        {
            for (int slot = 0; slot < Scripts.Length; slot++)
            {
                var script = Scripts[slot];
                bool nearest = true;
                if (own != null && script.Get(own) is { } face)
                {
                    met(Through(theme, face, own, slot), true);
                    nearest = false;
                }
                if (inherited != null)
                    foreach (var link in inherited)
                        if (link != null && script.Get(link) is { } hidden)
                        {
                            met(Through(theme, hidden, link, slot), nearest);
                            nearest = false;
                        }
                if (fallsBack && script.Otherwise != null) met(Through(theme, script.Otherwise, null, slot), nearest);
            }
        }

        /// <summary>The place of a face that a holder names: for a theme font, the slot of the
        /// theme's font scheme that gives its face, where the scheme gives one; else the holder's
        /// own.</summary>
        private static (IFontData Face, object Holder, int Slot) Through(Theme.ThemeSchemes theme, IFontData font, object holder, int slot)
        {
            var (fonts, index) = Theme.ThemeFonts.Slot(font, theme.Fonts);
            return fonts != null && Theme.ThemeFonts.Get(fonts, index) is { } face ? (face, fonts, index) : (font, holder, slot);
        }

        /// <summary>The faces in effect for the text, each once, in the order first met: for each
        /// text and script, the face of its nearest place; none where that is a theme font that
        /// the theme does not give (see <see cref="Walk"/>). Their names go to `names`.</summary>
        internal List<IFontData> FacesInEffect(HashSet<string> names = null)
        {
            var faces = new List<IFontData>();
            names ??= new HashSet<string>();
            Walk((source, nearest) =>
            {
                if (nearest && !Theme.ThemeFonts.IsReference(source.Face) && names.Add(FontData.NameOf(source.Face))) faces.Add(source.Face);
            });
            return faces;
        }

        /// <summary>Each face in effect in the text once, in the order first met, then the embedded
        /// faces not used.</summary>
        public IFontData[] GetFonts()
        {
            var names = new HashSet<string>();
            var fonts = FacesInEffect(names);
            foreach (var font in embedded)
                if (names.Add(FontData.NameOf(font))) fonts.Add(font);
            return fonts.ToArray();
        }

        public IFontData[] GetEmbeddedFonts() => embedded.ToArray();

        public void AddEmbeddedFont(IFontData font_data, EmbedFontCharacters embed_font_rule)
        {
            if (font_data == null) throw new ArgumentNullException(nameof(font_data));
            if (!embedded.Any(f => FontData.NameOf(f) == FontData.NameOf(font_data))) embedded.Add(font_data);
        }

        /// <summary>Embeds the face that the font file names (its family name in the naming table).</summary>
        public void AddEmbeddedFont(byte[] font_data, EmbedFontCharacters embed_font_rule) =>
            AddEmbeddedFont(new FontData(FamilyName(font_data ?? throw new ArgumentNullException(nameof(font_data)))),
                            embed_font_rule);

        public void RemoveEmbeddedFont(IFontData font_data) =>
            embedded.RemoveAll(f => FontData.NameOf(f) == FontData.NameOf(font_data));

        /// <summary>Gives the destination face to every place the text takes the source face from
        /// (see <see cref="Walk"/>): the character formats that name it, the text's own and
        /// those it inherits from, and the slots of the font schemes in effect that give it for a
        /// theme font. So the face is replaced wherever it came from, hidden places included.</summary>
        public void ReplaceFont(IFontData source_font, IFontData dest_font)
        {
            if (source_font == null) throw new ArgumentNullException(nameof(source_font));
            if (dest_font == null) throw new ArgumentNullException(nameof(dest_font));
            string name = FontData.NameOf(source_font);
            var found = new List<(IFontData Face, object Holder, int Slot)>();
            Walk((source, _) =>
            {
                if (source.Holder != null && FontData.NameOf(source.Face) == name) found.Add(source);
            });
            foreach (var source in found) Replace(source, dest_font);
        }

        /// <summary>Replaces the rule's source face by its destination face, whatever the rule's
        /// condition: the stand-in reaches no installed font that would tell a face accessible.</summary>
        public void ReplaceFont(IFontSubstRule subst_rule)
        {
            if (subst_rule == null) throw new ArgumentNullException(nameof(subst_rule));
            ReplaceFont(subst_rule.SourceFont, subst_rule.DestFont);
        }

        public void ReplaceFont(IFontSubstRuleCollection subst_rules)
        {
            if (subst_rules == null) throw new ArgumentNullException(nameof(subst_rules));
            foreach (IFontSubstRule rule in subst_rules) ReplaceFont(rule);
        }

        /// <summary>For each used face that a substitution rule names, the face the first such rule gives.</summary>
        public IEnumerable<FontSubstitutionInfo> GetSubstitutions()
        {
            var rules = FontSubstRuleList?.Cast<IFontSubstRule>().ToList() ?? new List<IFontSubstRule>();
            foreach (var font in GetFonts())
            {
                string name = FontData.NameOf(font);
                var rule = rules.FirstOrDefault(r => FontData.NameOf(r.SourceFont) == name);
                if (rule != null) yield return new FontSubstitutionInfo(name, FontData.NameOf(rule.DestFont));
            }
        }

        /// <summary>The family name (name ID 1) of a TrueType or OpenType font file.</summary>
        internal static string FamilyName(byte[] file)
        {
            int U16(int at) => at + 2 <= file.Length ? (file[at] << 8) | file[at + 1] : throw NotAFont();
            int U32(int at) => (U16(at) << 16) | U16(at + 2);
            int tables = U16(4);
            for (int i = 0; i < tables; i++)
            {
                int entry = 12 + 16 * i;
                if (entry + 16 > file.Length) throw NotAFont();
                if (Encoding.ASCII.GetString(file, entry, 4) != "name") continue;
                int table = U32(entry + 8), count = U16(table + 2), strings = table + U16(table + 4);
                for (int r = 0; r < count; r++)
                {
                    int record = table + 6 + 12 * r;
                    if (U16(record + 6) != 1) continue;
                    int length = U16(record + 8), at = strings + U16(record + 10);
                    if (at + length > file.Length) throw NotAFont();
                    bool wide = U16(record) == 0 || U16(record) == 3;
                    return (wide ? Encoding.BigEndianUnicode : Encoding.Latin1).GetString(file, at, length);
                }
            }
            throw NotAFont();
        }

        private static ArgumentException NotAFont() => new ArgumentException("The data is not a font file with a family name.");
    }
}
