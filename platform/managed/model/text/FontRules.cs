using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Zelkor.Zeduva.Theme;

namespace Zelkor.Zeduva
{
    /// <summary>A font named by its face name; two font data objects are equal when their names are.</summary>
    [Shared]
    public partial class FontData : IFontData
    {
        public FontData(string fontName) => FontName = fontName ?? throw new ArgumentNullException(nameof(fontName));

        public string FontName { get; }

        /// <summary>The name itself, but for a theme font's reference, which names the face that
        /// the theme's font scheme gives it where it gives one.</summary>
        public string GetFontName(IThemeEffectiveData theme) => NameIn(this, theme);

        /// <summary>The name of the face that a font stands for in a theme (none for no theme).</summary>
        internal static string NameIn(IFontData font, IThemeEffectiveData theme) =>
            ThemeFonts.Face(font, () => ThemeFonts.Of(theme?.FontScheme?.Minor, theme?.FontScheme?.Major)).FontName;

        public override bool Equals(object obj) => obj is FontData other && other.FontName == FontName;

        public override int GetHashCode() => FontName.GetHashCode();

        public override string ToString() => FontName;

        /// <summary>The face name of any font data (a theme font's reference), or null for none.</summary>
        internal static string NameOf(IFontData font) => font?.FontName;
    }

    /// <summary>A font set: the Latin, East Asian and complex-script faces of a theme's major or minor
    /// fonts, which lies where the font scheme that holds it lies.</summary>
    public partial class Fonts : IFonts, IPart
    {
        /// <summary>The font scheme that holds the set, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public IFontData LatinFont { get; set => Parts.Store(this, ref field, value); }

        public IFontData EastAsianFont { get; set => Parts.Store(this, ref field, value); }

        public IFontData ComplexScriptFont { get; set => Parts.Store(this, ref field, value); }
    }

    /// <summary>Makes font data from face names.</summary>
    public partial class FontDataFactory : IFontDataFactory, IApart
    {
        public FontDataFactory() { }

        public IFontData CreateFontData(string font_name) => new FontData(font_name);
    }

    /// <summary>The fonts the process was given from outside: the folders named and the bytes of the
    /// font files loaded. No font file is read: the folders and bytes are kept and listed.</summary>
    public partial class FontsLoader : IFontsLoader
    {
        private static readonly List<string> folders = new List<string>();

        private static readonly List<byte[]> loaded = new List<byte[]>();

        internal static IReadOnlyList<byte[]> LoadedFonts => loaded;

        public static void LoadExternalFonts(string[] directories)
        {
            if (directories == null) throw new ArgumentNullException(nameof(directories));
            foreach (var folder in directories)
                if (folder != null && !folders.Contains(folder)) folders.Add(folder);
        }

        public static void LoadExternalFont(byte[] data) => loaded.Add(data ?? throw new ArgumentNullException(nameof(data)));

        public static string[] GetFontFolders() => folders.ToArray();

        /// <summary>Forgets the fonts loaded from bytes and the folders named.</summary>
        public static void ClearCache()
        {
            loaded.Clear();
            folders.Clear();
        }
    }

    /// <summary>A range of characters and the names of the fonts that stand in for it, in order.
    /// A string of names holds them separated by commas.</summary>
    public partial class FontFallBackRule : IFontFallBackRule, IList<string>, IPart
    {
        /// <summary>What keeps it: the fonts manager, or a list of rules.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private readonly List<string> names = new List<string>();

        public FontFallBackRule(uint start_index, uint end_index, string font_names)
        {
            RangeStartIndex = start_index;
            RangeEndIndex = end_index;
            AddFallBackFonts(font_names);
        }

        public FontFallBackRule(uint start_index, uint end_index, string[] font_names)
        {
            RangeStartIndex = start_index;
            RangeEndIndex = end_index;
            AddFallBackFonts(font_names);
        }

        public uint RangeStartIndex { get; set; }

        public uint RangeEndIndex { get; set; }

        public int Count => names.Count;

        public void AddFallBackFonts(string font_name)
        {
            if (font_name == null) throw new ArgumentNullException(nameof(font_name));
            AddFallBackFonts(font_name.Split(','));
        }

        public void AddFallBackFonts(string[] font_names)
        {
            if (font_names == null) throw new ArgumentNullException(nameof(font_names));
            foreach (var name in font_names.Select(n => n?.Trim()))
                if (!string.IsNullOrEmpty(name) && !names.Contains(name)) names.Add(name);
        }

        public string[] ToArray() => names.ToArray();

        public string[] ToArray(int start_index, int count) => names.GetRange(start_index, count).ToArray();

        public void Clear() => names.Clear();

        public void Remove(string font_name) => names.Remove(font_name);

        public void RemoveAt(int index) => names.RemoveAt(index);

        public int IndexOf(string font_name) => names.IndexOf(font_name);

        public override string ToString() => $"{RangeStartIndex}-{RangeEndIndex}: {string.Join(",", names)}";

        string IList<string>.this[int index] { get => names[index]; set => names[index] = value; }

        bool ICollection<string>.IsReadOnly => false;

        void IList<string>.Insert(int index, string item) => names.Insert(index, item);

        void ICollection<string>.Add(string item) => names.Add(item);

        bool ICollection<string>.Contains(string item) => names.Contains(item);

        void ICollection<string>.CopyTo(string[] array, int arrayIndex) => names.CopyTo(array, arrayIndex);

        bool ICollection<string>.Remove(string item) => names.Remove(item);

        IEnumerator<string> IEnumerable<string>.GetEnumerator() => names.GetEnumerator();

        IEnumerator IEnumerable.GetEnumerator() => names.GetEnumerator();
    }

    /// <summary>The fall-back rules of a presentation, in the order they were added.</summary>
    public partial class FontFallBackRulesCollection : List<IFontFallBackRule>, IFontFallBackRulesCollection, IPart
    {
        /// <summary>What keeps it: the fonts manager, or a list of rules.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public FontFallBackRulesCollection() { }

        public new void Add(IFontFallBackRule source_rule) =>
            base.Add(source_rule ?? throw new ArgumentNullException(nameof(source_rule)));

        public new void Remove(IFontFallBackRule target_rule) => base.Remove(target_rule);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }

    /// <summary>A source font replaced by a destination font, always or when the source cannot be reached.</summary>
    public partial class FontSubstRule : IFontSubstRule
    {
        public FontSubstRule(IFontData source_font, IFontData dest_font)
            : this(source_font, dest_font, FontSubstCondition.WHEN_INACCESSIBLE) { }

        public FontSubstRule(IFontData source_font, IFontData dest_font, FontSubstCondition font_subst_rule)
        {
            SourceFont = source_font ?? throw new ArgumentNullException(nameof(source_font));
            DestFont = dest_font ?? throw new ArgumentNullException(nameof(dest_font));
            ReplaceFontCondition = font_subst_rule;
        }

        public IFontData SourceFont { get; }

        public IFontData DestFont { get; }

        public FontSubstCondition ReplaceFontCondition { get; }

        public override string ToString() => $"{SourceFont} -> {DestFont} ({ReplaceFontCondition})";
    }

    /// <summary>Substitution rules, in the order they were added.</summary>
    public partial class FontSubstRuleCollection : List<IFontSubstRule>, IFontSubstRuleCollection, IPart
    {
        /// <summary>What keeps it: the fonts manager, or a list of rules.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public FontSubstRuleCollection() { }

        public new void Add(IFontSubstRule value) => base.Add(value ?? throw new ArgumentNullException(nameof(value)));

        public new void Remove(IFontSubstRule value) => base.Remove(value);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }

    /// <summary>One substitution: the font asked for and the font that stands in for it.</summary>
    public partial class FontSubstitutionInfo
    {
        public FontSubstitutionInfo(string origin_font_name, string subst_font_name)
        {
            OriginalFontName = origin_font_name;
            SubstitutedFontName = subst_font_name;
        }

        public string OriginalFontName { get; }

        public string SubstitutedFontName { get; }

        public override bool Equals(object obj) => obj is FontSubstitutionInfo other &&
            other.OriginalFontName == OriginalFontName && other.SubstitutedFontName == SubstitutedFontName;

        public override int GetHashCode() => HashCode.Combine(OriginalFontName, SubstitutedFontName);

        public override string ToString() => $"{OriginalFontName} -> {SubstitutedFontName}";
    }
}
