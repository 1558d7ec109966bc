namespace Zelkor.Zeduva.Effects
{
    // The effects an effect format holds, until each is described with its members.

    /// <summary>A glow around the shape.</summary>
    public class Glow : IGlow
    {
        public IGlowEffectiveData GetEffective() => new GlowEffectiveData();
    }

    /// <summary>A glow in effect.</summary>
    public class GlowEffectiveData : IGlowEffectiveData { }

    /// <summary>A shadow inside the shape's edges.</summary>
    public class InnerShadow : IInnerShadow
    {
        public IInnerShadowEffectiveData GetEffective() => new InnerShadowEffectiveData();
    }

    /// <summary>An inner shadow in effect.</summary>
    public class InnerShadowEffectiveData : IInnerShadowEffectiveData { }

    /// <summary>A shadow cast outside the shape.</summary>
    public class OuterShadow : IOuterShadow
    {
        public IOuterShadowEffectiveData GetEffective() => new OuterShadowEffectiveData();
    }

    /// <summary>An outer shadow in effect.</summary>
    public class OuterShadowEffectiveData : IOuterShadowEffectiveData { }

    /// <summary>One of the preset shadows.</summary>
    public class PresetShadow : IPresetShadow
    {
        public IPresetShadowEffectiveData GetEffective() => new PresetShadowEffectiveData();
    }

    /// <summary>A preset shadow in effect.</summary>
    public class PresetShadowEffectiveData : IPresetShadowEffectiveData { }

    /// <summary>A reflection of the shape.</summary>
    public class Reflection : IReflection
    {
        public IReflectionEffectiveData GetEffective() => new ReflectionEffectiveData();
    }

    /// <summary>A reflection in effect.</summary>
    public class ReflectionEffectiveData : IReflectionEffectiveData { }

    /// <summary>Edges faded out.</summary>
    public class SoftEdge : ISoftEdge
    {
        public ISoftEdgeEffectiveData GetEffective() => new SoftEdgeEffectiveData();
    }

    /// <summary>A soft edge in effect.</summary>
    public class SoftEdgeEffectiveData : ISoftEdgeEffectiveData { }
}
