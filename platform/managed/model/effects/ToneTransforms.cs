namespace Zelkor.Zeduva.Effects
{
    // The settings of the tone transforms. Python sets none of them on the transform itself:
    // they come with the transform when it is made, and its view in effect reads them.

    public partial class HSL
    {
        /// <summary>The shift of hue.</summary>
        public float Hue { get; set; }

        /// <summary>The shift of saturation.</summary>
        public float Saturation { get; set; }

        /// <summary>The shift of luminance.</summary>
        public float Luminance { get; set; }
    }

    public partial class Luminance
    {
        /// <summary>The change of brightness.</summary>
        public float Brightness { get; set; }

        /// <summary>The change of contrast.</summary>
        public float Contrast { get; set; }
    }

    public partial class Tint
    {
        /// <summary>The hue that tints the picture.</summary>
        public float Hue { get; set; }

        /// <summary>How much of the tint applies.</summary>
        public float Amount { get; set; }
    }
}
