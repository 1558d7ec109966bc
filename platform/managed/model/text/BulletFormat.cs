using System;
using System.Collections.Generic;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>The bullet of a paragraph. Unset it says nothing (NOT_DEFINED kinds and flags, a
    /// NaN height, no character or font, no number to start with, which reads 1); its colour is a
    /// format of its own that it keeps.</summary>
    public partial class BulletFormat : PVIObject, IBulletFormat
    {
        public BulletType Type { get; set; } = BulletType.NOT_DEFINED;

        public char Char { get; set; }

        public IFontData Font { get; set => Parts.Store(this, ref field, value); }

        public float Height { get; set; } = float.NaN;

        [MadeOnRead] private IColorFormat color;

        public IColorFormat Color => color ?? MadeOnRead.Part(this, ref color, () => new ColorFormat { Owner = this });

        public short NumberedBulletStartWith
        {
            get;
            set
            {
                field = value;
                startSaid = StartSet;
            }
        } = 1;

        /// <summary>Whether the bullet says the number to start with: a new bullet says none until
        /// it is given one (a copy says what its original says); a bullet of a deck saved before
        /// this was kept says it where it says its kind, as such decks were read.</summary>
        private byte startSaid = StartUnsaid;

        private const byte StartAsKind = 0, StartUnsaid = 1, StartSet = 2;

        /// <summary>Whether the bullet says the number to start with (see <see cref="startSaid"/>).</summary>
        internal static bool SaysStart(IBulletFormat bullet) => bullet is BulletFormat own
            ? own.startSaid == StartSet || own.startSaid == StartAsKind && own.Type != BulletType.NOT_DEFINED
            : bullet.Type != BulletType.NOT_DEFINED;

        /// <summary>The number to start with in effect along a chain of bullets, nearest first: that
        /// of the nearest that says one, else 1.</summary>
        internal static short StartOf(IReadOnlyList<IBulletFormat> chain)
        {
            foreach (var bullet in chain)
                if (SaysStart(bullet)) return bullet.NumberedBulletStartWith;
            return 1;
        }

        public NumberedBulletStyle NumberedBulletStyle { get; set; } = NumberedBulletStyle.NOT_DEFINED;

        public NullableBool IsBulletHardColor { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool IsBulletHardFont { get; set; } = NullableBool.NOT_DEFINED;

        [MadeOnRead] private Picture picture;

        /// <summary>The picture of a picture bullet, made on first read.</summary>
        public IZeduvaPicture Picture => picture ?? MadeOnRead.Part(this, ref picture, () => new Picture(this));

        /// <summary>The indents and shifts belong to the paragraph that holds the bullet; a bullet
        /// on its own has none to change.</summary>
        public void ApplyDefaultParagraphIndentsShifts()
        {
        }

        /// <summary>The bullet in effect: for the bullet of a paragraph's format, as the paragraph
        /// shows it, through the bullets of the formats it inherits from (see
        /// <see cref="ParagraphFormatEffectiveData"/>); for any other, what it says alone.</summary>
        public IBulletFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing())
                return Owner is ParagraphFormat format && ReferenceEquals(format.OwnBullet, this)
                    ? ParagraphFormatEffectiveData.BulletOf(format, ParagraphFormatEffectiveData.Chain(format))
                    : new BulletFormatEffectiveData(this);
        }

        /// <summary>Gives another bullet what this one says, its colour and picture as copies. The
        /// other bullet keeps itself and its colour format, which is why this is no deep copy.</summary>
        internal void CopyTo(BulletFormat target)
        {
            using var carried = Copying.Carrying();
            (target.Type, target.Char, target.Font, target.Height) = (Type, Char, Font, Height);
            Parts.Store(target, ref target.picture, picture == null ? null : Copying.Copy(picture, (this, target)));
            (target.NumberedBulletStartWith, target.NumberedBulletStyle) = (NumberedBulletStartWith, NumberedBulletStyle);
            target.startSaid = startSaid;
            (target.IsBulletHardColor, target.IsBulletHardFont) = (IsBulletHardColor, IsBulletHardFont);
            target.Color.CopyFrom(Color);
        }
    }

    /// <summary>The bullet in effect: what the format says, else a round bullet character of full
    /// height, numbered from what the format gives, in arabic numbers with a period; for the
    /// bullet of a paragraph, what the bullets of the formats it inherits from say comes between
    /// (see <see cref="ParagraphFormatEffectiveData"/>).</summary>
    public partial class BulletFormatEffectiveData : IBulletFormatEffectiveData
    {
        public const char DefaultChar = '\u2022';
        public const float DefaultHeight = 100f;

        public BulletFormatEffectiveData() : this(new BulletFormat())
        {
        }

        /// <summary>The bullet in effect of every paragraph format that has not made its bullet.</summary>
        internal static readonly IBulletFormatEffectiveData Unsaid = new BulletFormat().GetEffective();

        public BulletFormatEffectiveData(IBulletFormat format) : this(new[] { format })
        {
        }

        /// <summary>The bullet in effect along a chain of bullets, nearest first: each setting as
        /// the nearest that says it says it (the number to start with too, see
        /// <see cref="BulletFormat.StartOf"/>); the picture of the nearest that says its kind.</summary>
        internal BulletFormatEffectiveData(IReadOnlyList<IBulletFormat> chain, int numberedBefore = 0)
        {
            T Kind<T>(Func<IBulletFormat, T> read, T unsaid, T otherwise) where T : struct, Enum =>
                InEffect.Kind(chain, read, unsaid, otherwise);
            var typed = chain.FirstOrDefault(b => b.Type != BulletType.NOT_DEFINED) ?? chain[0];
            Type = TypeOf(chain);
            Char = InEffect.First(chain, b => b.Char, c => c != '\0', DefaultChar);
            NumberedBulletStartWith = BulletFormat.StartOf(chain);
            NumberedBulletStyle = Kind(b => b.NumberedBulletStyle, NumberedBulletStyle.NOT_DEFINED, NumberedBulletStyle.BULLET_ARABIC_PERIOD);
            ActualBulletValue = Type switch
            {
                BulletType.SYMBOL => Char.ToString(),
                BulletType.NUMBERED => Numbers.Written(NumberedBulletStartWith + numberedBefore, NumberedBulletStyle),
                _ => "",
            };
            Font = InEffect.First(chain, b => b.Font, font => font != null, null);
            Height = InEffect.Number(chain, b => b.Height, DefaultHeight);
            Color = InEffect.First(chain, b => b.Color?.Color ?? System.Drawing.Color.Empty, color => !color.IsEmpty, System.Drawing.Color.Empty);
            IsBulletHardColor = Kind(b => b.IsBulletHardColor, NullableBool.NOT_DEFINED, NullableBool.FALSE) == NullableBool.TRUE;
            IsBulletHardFont = Kind(b => b.IsBulletHardFont, NullableBool.NOT_DEFINED, NullableBool.FALSE) == NullableBool.TRUE;
            Picture = new PictureEffectiveData(typed.Picture);
        }

        /// <summary>The kind of bullet in effect along a chain of bullets, nearest first.</summary>
        internal static BulletType TypeOf(IReadOnlyList<IBulletFormat> chain) =>
            chain.FirstOrDefault(b => b.Type != BulletType.NOT_DEFINED)?.Type ?? BulletType.NONE;

        public BulletType Type { get; }
        public char Char { get; }
        public string ActualBulletValue { get; }
        public IFontData Font { get; }
        public float Height { get; }
        public short NumberedBulletStartWith { get; }
        public NumberedBulletStyle NumberedBulletStyle { get; }
        public Color Color { get; }
        public bool IsBulletHardColor { get; }
        public bool IsBulletHardFont { get; }
        public IPictureEffectiveData Picture { get; }
        public IFillFormatEffectiveData FillFormat { get; }
    }
}

namespace Zelkor.Zeduva
{
    /// <summary>A number as a numbered bullet of a style writes it: in Arabic digits, Roman numerals
    /// or letters (a..z, then aa..zz, ...), small or capital, then a period, a right parenthesis, both
    /// parentheses, a dash or nothing, as the style's name says. A style of another script writes
    /// Arabic digits with its marks.</summary>
    internal static class Numbers
    {
        internal static string Written(int number, NumberedBulletStyle style)
        {
            string name = style.ToString();
            string digits = name.Contains("ROMAN") ? Roman(number) : name.Contains("ALPHA") && !name.Contains("ARABIC_ALPHA") &&
                !name.Contains("HEBREW") && !name.Contains("THAI") && !name.Contains("HINDI") ? Letters(number) : number.ToString(System.Globalization.CultureInfo.InvariantCulture);
            if (name.Contains("_LC_")) digits = digits.ToLowerInvariant();
            if (name.EndsWith("PAREN_BOTH", StringComparison.Ordinal)) return "(" + digits + ")";
            if (name.EndsWith("PAREN_RIGHT", StringComparison.Ordinal)) return digits + ")";
            if (name.EndsWith("PERIOD", StringComparison.Ordinal)) return digits + ".";
            if (name.EndsWith("DASH", StringComparison.Ordinal)) return digits + " -";
            return digits;
        }

        /// <summary>Capital Roman numerals (a number below one written in Arabic digits).</summary>
        private static string Roman(int number)
        {
            if (number < 1) return number.ToString(System.Globalization.CultureInfo.InvariantCulture);
            var written = new System.Text.StringBuilder();
            foreach (var (value, numeral) in new[] { (1000, "M"), (900, "CM"), (500, "D"), (400, "CD"), (100, "C"), (90, "XC"),
                                                      (50, "L"), (40, "XL"), (10, "X"), (9, "IX"), (5, "V"), (4, "IV"), (1, "I") })
                for (; number >= value; number -= value) written.Append(numeral);
            return written.ToString();
        }

        /// <summary>Capital letters: A..Z, then AA..ZZ, AAA.. (a number below one in Arabic digits).</summary>
        private static string Letters(int number)
        {
            if (number < 1) return number.ToString(System.Globalization.CultureInfo.InvariantCulture);
            char letter = (char)('A' + (number - 1) % 26);
            return new string(letter, (number - 1) / 26 + 1);
        }
    }
}
