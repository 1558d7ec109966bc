namespace Zelkor.Zeduva.Effects
{
    // The effects an effect format holds, until each is described with its members.

    /// <summary>A blur of the given radius, growing the shape's bounds or not.</summary>
    public class Blur : IBlur
    {
        public double Radius { get; set; }
        public bool Grow { get; set; }
        public IBlurEffectiveData GetEffective() => new BlurEffectiveData(Radius, Grow);
    }

    /// <summary>A blur in effect.</summary>
    public class BlurEffectiveData : IBlurEffectiveData
    {
        internal BlurEffectiveData(double radius, bool grow) => (Radius, Grow) = (radius, grow);
        internal double Radius { get; }
        internal bool Grow { get; }
    }

    /// <summary>A fill laid over the shape.</summary>
    public class FillOverlay : IFillOverlay
    {
        public IFillOverlayEffectiveData GetEffective() => new FillOverlayEffectiveData();
    }

    /// <summary>A fill overlay in effect.</summary>
    public class FillOverlayEffectiveData : IFillOverlayEffectiveData { }
}
