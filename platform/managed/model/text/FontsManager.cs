using System;
using System.Collections.Generic;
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

        /// <summary>
        /// The text of the presentation, as the walk of its text frames with masters finds it (see
        /// <see cref="Util.TextFrames"/>: the slides' shapes at any depth in groups, tables' cells,
        /// diagrams' nodes, charts' overriding frames and user shapes, notes pages, masters and
        /// layouts, the notes and handout masters), then the text the charts met on that walk
        /// format themselves (see <see cref="ChartText"/>): for each, the character formats that it
        /// takes its faces from, nearest first, the theme in effect where it lies, and whether it
        /// falls back on the theme's faces where they name none. A run's are its own and those it
        /// inherits (its paragraph's, the text styles of its frame, master and presentation); a
        /// paragraph's end mark's is its own format alone, which shows a face only where it names
        /// one; a chart's are first none (its text shows the theme's faces where no format of it
        /// names one, as an axis's labels do), then each of its text formats alone, which inherits
        /// nothing. The formats are read where they are made: one not made says nothing, and a
        /// read makes none (see <see cref="PortionFormat.Inherited"/>).
        /// </summary>
        private IEnumerable<(List<IBasePortionFormat> Chain, Theme.ThemeSchemes Theme, bool FallsBack)> Texts(Paragraph paragraph)
        {
            List<IBasePortionFormat> inherited = null;
            foreach (IPortion portion in paragraph.Portions)
            {
                var format = (IBasePortionFormat)portion.PortionFormat;
                var chain = new List<IBasePortionFormat> { format };
                // (What a run inherits is its paragraph's, the same for each of its runs.)
                if (format is PortionFormat own) chain.AddRange(inherited ??= own.Inherited(making: false).Formats);
                yield return (chain, Theme.Theme.At(format), true);
            }
            if (paragraph.EndParagraphPortionFormat is IBasePortionFormat end)
                yield return (new List<IBasePortionFormat> { end }, Theme.Theme.At(end), false);
        }

        /// <summary>The bullets that a paragraph's bullet takes its font from, nearest first: its
        /// own, then those of the formats it inherits from (see <see cref="ParagraphFormat.Inherited"/>),
        /// where they are made.</summary>
        private static List<IBulletFormat> Bullets(Paragraph paragraph)
        {
            var formats = new List<IParagraphFormat>();
            if (paragraph.OwnFormat != null) formats.Add(paragraph.OwnFormat);
            foreach (var (format, _) in ParagraphFormat.Inherited(paragraph, making: false))
                if (format != null) formats.Add(format);
            return ParagraphFormatEffectiveData.Bullets(formats);
        }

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

        /// <summary>A place that a run takes a face from: the face it holds, and how it is given
        /// another (null where it cannot be: a theme font that no format names and the theme does
        /// not give).</summary>
        private sealed record Source(IFontData Face, Action<IFontData> Replace);

        /// <summary>For each text and each kind of script, the places its face comes from, nearest
        /// first: each format of its chain that names a face, then, for a text that falls back on
        /// the theme's faces, the theme font that text takes where they name none (see
        /// <see cref="Texts"/>); and for each paragraph, before its runs, the places of its
        /// bullet's font: the font of each bullet it takes it from that names one (see
        /// <see cref="Bullets"/>). A theme font's place is the slot of the font scheme in effect for
        /// the text that gives its face (minor or major; Latin, East Asian or complex script), else
        /// the reference itself. The first place holds the face in effect; the others what it
        /// hides, which shows once the nearer ones go. Listing and replacing faces both walk these
        /// places, so that a replaced face is in use nowhere.</summary>
        private IEnumerable<List<Source>> Sources()
        {
            foreach (var frame in Util.TextFrames.Of(presentation, withMasters: true, everyPage: true))
                foreach (IParagraph each in frame.Paragraphs)
                {
                    if (each is not Paragraph paragraph) continue;
                    var bullets = Bullets(paragraph);
                    if (bullets.Exists(bullet => bullet.Font != null))
                    {
                        var theme = Theme.Theme.At(paragraph);
                        var sources = new List<Source>();
                        foreach (var bullet in bullets)
                            if (bullet.Font is { } face) sources.Add(Through(theme, face, font => bullet.Font = font));
                        yield return sources;
                    }
                    foreach (var text in Texts(paragraph))
                        foreach (var sources in Places(text)) yield return sources;
                }
            foreach (var chart in Util.TextFrames.ChartsOf(presentation, withMasters: true, everyPage: true))
            {
                var theme = Theme.Theme.InEffect(chart);
                foreach (var sources in Places((new List<IBasePortionFormat>(), theme, true))) yield return sources;
                foreach (var format in ChartText.Formats(chart))
                    foreach (var sources in Places((new List<IBasePortionFormat> { format }, theme, true))) yield return sources;
            }
        }

        /// <summary>The places of a text's face, script by script (see <see cref="Sources"/>).</summary>
        private static IEnumerable<List<Source>> Places((List<IBasePortionFormat> Chain, Theme.ThemeSchemes Theme, bool FallsBack) text)
        {
            foreach (var script in Scripts)
            {
                var sources = new List<Source>();
                foreach (var link in text.Chain)
                    if (link != null && script.Get(link) is { } face)
                        sources.Add(Through(text.Theme, face, font => script.Set(link, font)));
                if (text.FallsBack && script.Otherwise != null) sources.Add(Through(text.Theme, script.Otherwise, null));
                yield return sources;
            }
        }

        /// <summary>The place of a face that a format names: for a theme font, the slot of the
        /// theme's font scheme that gives its face, where the scheme gives one; else the format's
        /// own slot, which <paramref name="own"/> sets.</summary>
        private static Source Through(Theme.ThemeSchemes theme, IFontData font, Action<IFontData> own)
        {
            var (fonts, index) = Theme.ThemeFonts.Slot(font, theme.Fonts);
            return fonts != null && Theme.ThemeFonts.Get(fonts, index) is { } face
                ? new Source(face, replacement => Theme.ThemeFonts.Set(fonts, index, replacement))
                : new Source(font, own);
        }

        /// <summary>The faces in effect for the text, run by run and script by script, in that
        /// order, with repeats: for each, the face of its nearest place; none where that is a theme
        /// font that the theme does not give.</summary>
        private IEnumerable<IFontData> FacesInEffect() =>
            from sources in Sources()
            where sources.Count > 0 && !Theme.ThemeFonts.IsReference(sources[0].Face)
            select sources[0].Face;

        /// <summary>Each face in effect in the text once, in the order first met, then the embedded
        /// faces not used.</summary>
        public IFontData[] GetFonts()
        {
            var fonts = new List<IFontData>();
            foreach (var font in FacesInEffect().Concat(embedded))
                if (!fonts.Any(f => FontData.NameOf(f) == FontData.NameOf(font))) fonts.Add(font);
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
        /// (see <see cref="Sources"/>): the character formats that name it, the text's own and
        /// those it inherits from, and the slots of the font schemes in effect that give it for a
        /// theme font. So the face is replaced wherever it came from, hidden places included.</summary>
        public void ReplaceFont(IFontData source_font, IFontData dest_font)
        {
            if (source_font == null) throw new ArgumentNullException(nameof(source_font));
            if (dest_font == null) throw new ArgumentNullException(nameof(dest_font));
            string name = FontData.NameOf(source_font);
            var found = Sources().SelectMany(sources => sources)
                                 .Where(source => source.Replace != null && FontData.NameOf(source.Face) == name).ToList();
            foreach (var source in found) source.Replace(dest_font);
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
