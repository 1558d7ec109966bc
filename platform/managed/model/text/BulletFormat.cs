using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>The bullet of a paragraph. Unset it says nothing (NOT_DEFINED kinds and flags, a
    /// NaN height, no character or font); its colour is a format of its own that it keeps.</summary>
    public partial class BulletFormat : PVIObject, IBulletFormat
    {
        public BulletType Type { get; set; } = BulletType.NOT_DEFINED;

        public char Char { get; set; }

        public IFontData Font { get; set; }

        public float Height { get; set; } = float.NaN;

        [MadeOnRead] private IColorFormat color;

        public IColorFormat Color => color ?? MadeOnRead.Part(ref color, () => new ColorFormat { Owner = this });

        public short NumberedBulletStartWith { get; set; } = 1;

        public NumberedBulletStyle NumberedBulletStyle { get; set; } = NumberedBulletStyle.NOT_DEFINED;

        public NullableBool IsBulletHardColor { get; set; } = NullableBool.NOT_DEFINED;

        public NullableBool IsBulletHardFont { get; set; } = NullableBool.NOT_DEFINED;

        [MadeOnRead] private Picture picture;

        /// <summary>The picture of a picture bullet, made on first read.</summary>
        public IZeduvaPicture Picture => picture ?? MadeOnRead.Part(ref picture, () => new Picture(this));

        /// <summary>The indents and shifts belong to the paragraph that holds the bullet; a bullet
        /// on its own has none to change.</summary>
        public void ApplyDefaultParagraphIndentsShifts()
        {
        }

        public IBulletFormatEffectiveData GetEffective()
        {
            using (MadeOnRead.Viewing()) return new BulletFormatEffectiveData(this);
        }

        /// <summary>Gives another bullet what this one says, its colour and picture as copies. The
        /// other bullet keeps itself and its colour format, which is why this is no deep copy.</summary>
        internal void CopyTo(BulletFormat target)
        {
            (target.Type, target.Char, target.Font, target.Height) = (Type, Char, Font, Height);
            target.picture = picture == null ? null : Copying.Copy(picture, (this, target));
            (target.NumberedBulletStartWith, target.NumberedBulletStyle) = (NumberedBulletStartWith, NumberedBulletStyle);
            (target.IsBulletHardColor, target.IsBulletHardFont) = (IsBulletHardColor, IsBulletHardFont);
            target.Color.CopyFrom(Color);
        }
    }

    /// <summary>The bullet in effect: what the format says, else a round bullet character of full
    /// height, numbered from what the format gives, in arabic numbers with a period.</summary>
    public class BulletFormatEffectiveData : IBulletFormatEffectiveData
    {
        public const char DefaultChar = '\u2022';
        public const float DefaultHeight = 100f;

        public BulletFormatEffectiveData() : this(new BulletFormat())
        {
        }

        /// <summary>The bullet in effect of every paragraph format that has not made its bullet.</summary>
        internal static readonly IBulletFormatEffectiveData Unsaid = new BulletFormat().GetEffective();

        public BulletFormatEffectiveData(IBulletFormat format)
        {
            Type = format.Type == BulletType.NOT_DEFINED ? BulletType.NONE : format.Type;
            Char = format.Char == '\0' ? DefaultChar : format.Char;
            NumberedBulletStartWith = format.NumberedBulletStartWith;
            NumberedBulletStyle = format.NumberedBulletStyle == NumberedBulletStyle.NOT_DEFINED
                ? NumberedBulletStyle.BULLET_ARABIC_PERIOD : format.NumberedBulletStyle;
            ActualBulletValue = Type switch
            {
                BulletType.SYMBOL => Char.ToString(),
                BulletType.NUMBERED => NumberedBulletStartWith.ToString(),
                _ => "",
            };
            Font = format.Font;
            Height = float.IsNaN(format.Height) ? DefaultHeight : format.Height;
            Color = format.Color?.Color ?? System.Drawing.Color.Empty;
            IsBulletHardColor = format.IsBulletHardColor == NullableBool.TRUE;
            IsBulletHardFont = format.IsBulletHardFont == NullableBool.TRUE;
            Picture = new PictureEffectiveData(format.Picture);
        }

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
