using Zelkor.Zeduva;

namespace Zelkor.Zeduva.Effects
{
    // The colours of the shape effects: each effect owns a colour format of its own, which a copy
    // of the effect copies.

    public partial class Glow
    {
        public IColorFormat Color { get; } = new ColorFormat();
    }

    public partial class InnerShadow
    {
        public IColorFormat ShadowColor { get; } = new ColorFormat();
    }

    public partial class OuterShadow
    {
        public IColorFormat ShadowColor { get; } = new ColorFormat();
    }

    public partial class PresetShadow
    {
        public IColorFormat ShadowColor { get; } = new ColorFormat();
    }
}
